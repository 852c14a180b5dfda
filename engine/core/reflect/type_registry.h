// TypeRegistry: the component types, enums and data structs that scene files may name, with
// their fields, event fields and operations. Each module (each engine folder) registers its types
// in one function (RegisterCoreComponents, RegisterQuestComponents, ...); nothing registers itself. The
// builders that Add, Struct and Enum hand out are in type_builder.h. Shown by reflection_test.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/fwd.h"
#include "engine/core/reflect/type_info.h"

namespace engine {

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> values;
};

struct StructInfo {
  std::string name;
  struct Field {
    std::string name;
    std::function<void(void*, const nlohmann::json&, LoadContext&)> read;
    std::function<void(const void*, void*, CopyContext&)> copy;
  };
  std::vector<Field> fields;
};

//   registry.Add<Timer>("Timer").Field("duration", &Timer::duration)
//           .Field("onFinished", &Timer::onFinished).Operation("Restart", &Timer::Restart);
class TypeRegistry {
 public:
  TypeRegistry();

  template <class T>
  TypeBuilder<T> Add(std::string name);
  // A base class whose fields and operations derived types take with Base<T>().
  template <class T>
  TypeBuilder<T> AddAbstract(std::string name);

  template <class E>
  void Enum(std::string name, std::vector<std::pair<std::string, E>> values);
  template <class S>
  StructBuilder<S> Struct(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  const StructInfo* FindStruct(std::type_index type) const;
  // The operations callable on a GameObject itself (SetActive).
  const TypeInfo& gameObjectType() const { return gameObjectType_; }
  // Every registered type, in registration order.
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  // Resets static game state between tests and app runs.
  void AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }
  void RunResetHooks() const;

  TypeInfo& Insert(std::string name, std::type_index type);

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
  std::unordered_map<std::type_index, std::unique_ptr<StructInfo>> structs_;
  TypeInfo gameObjectType_;
  std::vector<std::function<void()>> resetHooks_;
};

// The registry of the current engine context.
TypeRegistry& Types();

}  // namespace engine

#include "engine/core/reflect/type_builder.h"
