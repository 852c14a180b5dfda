// TutorPosFollow: keeps an object (a tutorial arrow) over a target in x and y, its own z kept:
// followTransform, else the TutorPosSource registered under followId, looked up until found.
// It follows on enable, every physics step or every frame after the updates, by setPosMode.
// Main thread. Shown by tests/tutor_registries_test.cpp.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "foundation/utils/plon_mono_behaviour.h"

class TutorPosFollow final : public PlonMonoBehaviour {
 public:
  enum class SetPosMode { AtEnable = 0, AtFixedUpdate = 1, AtLateUpdate = 2 };

  engine::Ref<engine::Transform> followTransform;  // optional fixed target
  bool keepInitialOffset = false;                  // keep the distance found at creation
  std::string followId;                            // a TutorPosSource id
  SetPosMode setPosMode = SetPosMode::AtEnable;
  engine::Vector3 _offset{};                       // world units added to the target
  engine::Ref<engine::Transform> _followTr;        // the target once found

  engine::Transform* FollowTr();
  void ApplyPosition();

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};
