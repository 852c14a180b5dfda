// TutorTextWide and TutorShowText: the tutorial's one text panel below a persistent object, and
// the step objects that show their term in it while enabled. Hiding names the text it means, so
// a step that goes after the next one showed its text leaves that text alone.
// Main thread. Shown by tests/tutor_text_test.cpp.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_mono_behaviour.h"
#include "quest/dialogs/localized_string.h"

class TutorTextWide final : public PlonMonoBehaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  static constexpr const char* emptyStr = "";
  static inline engine::Ref<TutorTextWide> inst;

  engine::Ref<engine::Text> showText;  // where the text shows

  void OnPersistInit(PersistGameObject& persist) override;
  void ShowText(const std::string& text);
  // Hides the panel only while it shows `text`.
  void HideText(const std::string& text);
  // Hides the panel whatever it shows.
  void HideText();
};

class TutorShowText final : public engine::Behaviour {
 public:
  LocalizedString localizedTerm;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
