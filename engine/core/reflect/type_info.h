// TypeInfo: what the engine knows of a registered component type: its scene-data fields
// (readable from JSON and copyable for Instantiate), its callable operations (zero or one
// argument) and how to add it to an object. Event fields are fields too.
// Shown by reflection_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/fwd.h"
#include "engine/core/reflect/arg_value.h"

namespace engine {

struct OperationInfo {
  std::string name;
  ArgKind argument = ArgKind::None;
  std::function<void(Object&, const ArgValue&)> invoke;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<void(const Component&, Component&, CopyContext&)> copy;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component*(GameObject&)> add;  // empty for abstract types
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* FindField(std::string_view field) const;
  // The first operation of that name (registration order).
  const OperationInfo* FindOperation(std::string_view operation) const;
  // The overload of that name taking this argument kind; none without one.
  const OperationInfo* FindOperation(std::string_view operation, ArgKind argument) const;
};

}  // namespace engine
