// DialogManager: the speech hub of the quest root. Say raises OnSpeech (kind, text, duration,
// icon index) for the speech bubbles, Hide raises OnHide(text); Init sets up every UIDialog
// below the persistent "UI" object, inactive ones included. Main thread.
// Shown by tests/ui_dialog_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "quest/dialogs/type_dialog.h"

class DialogManager final : public engine::Behaviour {
 public:
  // Duration at most 0: the bubble's own default.
  engine::Multicast<TypeDialog, const std::string&, float, int> OnSpeech;
  // A bubble showing exactly this text hides.
  engine::Multicast<const std::string&> OnHide;

  // `t` is the icon index.
  void Say(TypeDialog type, int t, const std::string& phrase, float duration) {
    OnSpeech.Invoke(type, phrase, duration, t);
  }
  void Hide(const std::string& phrase) { OnHide.Invoke(phrase); }
  void Init();
};
