// IListExtensions: helpers over indexable lists (size() and operator[]). The list's end is
// the top of the stack for Push, Peek and Pop; Peek, Pop and RandomItem assert on an empty
// list and then give the default value. GetAt never fails: outside 0..count-1 it gives false
// and the default. Shown by extensions/tests/list_extensions_test.cpp.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"

class IListExtensions {
 public:
  IListExtensions() = delete;

  // The first index whose element passes, or -1; the count is read again before every step.
  template <class List, class Pred>
  static int FindIndex(const List& list, Pred predicate) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (predicate(list[i])) return static_cast<int>(i);
    return -1;
  }

  // action(element, index) until one gives false.
  template <class List, class Action>
  static bool TrueForAll(const List& list, Action action) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!action(list[i], static_cast<int>(i))) return false;
    return true;
  }

  template <class List, class T>
  static bool GetAt(const List& list, int index, T& value) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
      value = list[static_cast<std::size_t>(index)];
      return true;
    }
    value = T{};
    return false;
  }

  template <class List>
  static bool IsEmpty(const List& list) {
    return list.size() == 0;
  }

  // Uniform over 0..count-1 through the engine generator.
  template <class List>
  static typename List::value_type RandomItem(const List& list) {
    if (!ENGINE_ASSERT(!list.empty(), "IListExtensions::RandomItem: the list is empty")) return {};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }

  template <class List, class T>
  static void Push(List& list, T&& item) {
    list.insert(list.end(), std::forward<T>(item));
  }

  template <class List>
  static typename List::value_type Peek(const List& list) {
    if (!ENGINE_ASSERT(!list.empty(), "IListExtensions::Peek: the list is empty")) return {};
    return list.back();
  }

  template <class List>
  static typename List::value_type Pop(List& list) {
    if (!ENGINE_ASSERT(!list.empty(), "IListExtensions::Pop: the list is empty")) return {};
    typename List::value_type top = std::move(list.back());
    list.pop_back();
    return top;
  }
};
