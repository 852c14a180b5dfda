// OpenAdInspectorButton opens the ad network SDK's inspector from its button; NoRewards is the
// checkbox of the rewarded-ad buttons' no-ads switch (not stored). Shown by tests/ad_panels_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

class OpenAdInspectorButton final : public engine::Behaviour {
 public:
  void OnClick();

 protected:
  void Start() override;
};

class NoRewards final : public engine::Behaviour {
 public:
  engine::Ref<engine::Toggle> tg;

  void OnCheckboxValueChanged(bool value);

 protected:
  void Start() override;
};
