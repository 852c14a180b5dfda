// ListExtensions: null-or-empty tests, membership, a random element by the engine generator,
// an in-place shuffle on a clock-seeded standard generator, and the values and names of enums
// registered with the current type registry. Main thread. Shown by tests/list_extensions_test.cpp.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <random>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reflect/type_registry.h"

namespace Quor_common::General::Extentions {

class ListExtensions {
 public:
  ListExtensions() = delete;

  // True for no collection or one without elements.
  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return collection == nullptr || std::empty(*collection);
  }

  template <class T, class C>
  static T AddTo(T self, C& collection) {
    collection.insert(collection.end(), self);
    return self;
  }

  // Lists and arrays alike, by the element type's equality.
  template <class T, class Range>
  static bool IsOneOf(const T& self, const Range& items) {
    return std::find(std::begin(items), std::end(items), self) != std::end(items);
  }

  // Uniform over 0..count-1 through the engine generator; the default value for no list or an
  // empty one.
  template <class List>
  static typename List::value_type GetRandomItem(const List* list) {
    if (IsNullOrEmpty(list)) return {};
    return (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
  }

  template <class List>
  static void Shuffle(List& list) {
    using std::swap;
    std::size_t n = list.size();
    while (n > 1) {
      std::uniform_int_distribution<std::size_t> draw(0, n - 1);
      const std::size_t k = draw(_random());
      --n;
      swap(list[k], list[n]);
    }
  }

  // Every registered value of the enum, ascending.
  template <class E>
  static std::vector<E> GetValues() {
    std::vector<E> values;
    const engine::EnumInfo* info = FindEnum<E>();
    if (!info) return values;
    for (const auto& entry : info->values) values.push_back(static_cast<E>(entry.second));
    std::stable_sort(values.begin(), values.end());
    return values;
  }

  // A registered name (case-sensitive) or an integer text that fits the enum's underlying type;
  // otherwise false and the default value.
  template <class E>
  static bool TryParse2(std::string_view value, E& result) {
    result = E{};
    const engine::EnumInfo* info = FindEnum<E>();
    if (!info) return false;
    for (const auto& [name, number] : info->values)
      if (name == value) {
        result = static_cast<E>(number);
        return true;
      }
    std::underlying_type_t<E> number{};
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data(), end, number);
    if (value.empty() || parsed.ec != std::errc() || parsed.ptr != end) return false;
    result = static_cast<E>(number);
    return true;
  }

 private:
  static std::mt19937& _random();

  template <class E>
  static const engine::EnumInfo* FindEnum() {
    static_assert(std::is_enum_v<E>, "an enumeration type");
    const engine::EnumInfo* info = engine::Current<engine::TypeRegistry>().FindEnum(std::type_index(typeid(E)));
    ENGINE_ASSERT(info != nullptr, "ListExtensions: the enum is not registered");
    return info;
  }
};

}  // namespace Quor_common::General::Extentions
