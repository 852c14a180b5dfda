// SafeAreaFitter: stretches its rect over the screen's safe area (Screen::safeArea), for
// content that must stay clear of notches and rounded corners. Meant for a full-screen parent
// such as a root canvas; applied each frame. Shown by tests/rect_transform_test.cpp.
#pragma once

#include "engine/core/component.h"

namespace engine {

class SafeAreaFitter final : public Behaviour {
 public:
  void Apply();

 protected:
  void Awake() override;
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
};

}  // namespace engine
