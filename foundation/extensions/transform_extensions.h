// TransformExtensions: hierarchy path from the root ("UI\Canvas\Inventory"; a root gives its
// own name) and one MoveTowards step of the world or local position (landing on the target
// when it is within `delta`; a negative delta moves away).
// Shown by extensions/tests/object_extensions_test.cpp.
#pragma once

#include <string>

#include "engine/core/fwd.h"
#include "engine/math/vector3.h"

class TransformExtensions {
 public:
  TransformExtensions() = delete;

  static constexpr char HierarchyPathSeparator = '\\';

  static std::string GetHierarchyPath(const engine::Transform& transform);
  static void MoveTowardsWorld(engine::Transform& transform, engine::Vector3 target, float delta);
  static void MoveTowardsLocal(engine::Transform& transform, engine::Vector3 target, float delta);
};
