// CanvasGroup: alpha, interactivity and raycast blocking for an object's subtree. Enabled groups
// combine up the hierarchy (alpha multiplies, the flags must all allow) until a group that
// ignores its parents. Shown by tests/canvas_test.cpp and tests/raycast_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fwd.h"

namespace engine {

class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1.f;             // 0..1, multiplies the graphics below
  bool interactable = true;      // selectables below take input
  bool blocksRaycasts = true;    // graphics below can be hit
  bool ignoreParentGroups = false;

  // The combined alpha and flags of the groups on `object` and above it.
  static float GroupAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
