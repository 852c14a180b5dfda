// DialogItemsManager: the item-name hub of the quest root. Say raises OnSpeech (text, duration)
// for the item-name bubbles, Hide raises OnHide(text); Init sets up every UIDialogItems below the
// persistent "UI" object, inactive ones included. Main thread. Shown by tests/ui_dialog_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"

class DialogItemsManager final : public engine::Behaviour {
 public:
  engine::Multicast<const std::string&, float> OnSpeech;  // duration at most 0: the bubble's default
  engine::Multicast<const std::string&> OnHide;

  void Say(const std::string& phrase, float duration) { OnSpeech.Invoke(phrase, duration); }
  void Hide(const std::string& phrase) { OnHide.Invoke(phrase); }
  void Init();
};
