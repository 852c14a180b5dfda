// OptionsBar: the always-visible bar with the mute button and the button that opens the
// settings window; tints its mute image and shows the icon of the mute state. Initialised when
// its persistent object registers. Main thread. Shown by tests/options_ui_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "foundation/persist/persist_game_object.h"

class OptionsBar : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  engine::Ref<engine::Image> muteImg;                     // tinted by the mute state; required
  engine::Color mutedColor{0, 0, 0, 1};                    // tint while muted
  engine::Color unmutedColor{1, 1, 1, 0.5f};               // tint while not muted
  engine::Ref<engine::GameObject> mutedIcon;               // shown only while muted; optional
  engine::Ref<engine::GameObject> unmutedIcon;             // shown only while not muted; optional

  void OnPersistInit(PersistGameObject& persist) override;
  // 0 becomes 1; anything else becomes 0.
  void OnClick_Mute();
  void OnClick_Options();

 protected:
  void OnDestroy() override;

 private:
  void OnMuteChanged(float v);

  bool subscribed_ = false;
};
