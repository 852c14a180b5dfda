// IOSChangePosition: on its first frame, on iOS, shifts an interface element sideways by half the
// screen's unsafe width (left or right). Shown by tests/depth_tools_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"

class IOSChangePosition : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rt;
  engine::Vector3 newRtPos;  // its y is the element's new anchored y
  bool Left = false;         // shift left instead of right
  float offset = 1.f;        // -1 left, 1 right; set on the first frame
  bool isIOS = false;

 protected:
  void Start() override;
};
