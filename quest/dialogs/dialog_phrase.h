// DialogPhrase: one phrase (a term of the localization table) said through the quest root's
// speech hub. Say refuses once said in this scene when onlyOneTime, after three says unless
// ignoreShowCounter (phrases of "GlobalScripts" are not counted), and for timeBetweenRepeat
// scaled seconds after each say; a say is recorded at "wasSay_" + scene + "_" + term, the scene
// and term of the first need, kept when the term is written over later.
// Shown by tests/dialog_phrase_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "quest/dialogs/localized_string.h"
#include "quest/dialogs/type_dialog.h"

class DialogPhrase final : public engine::Behaviour {
 public:
  using TypeDialog = ::TypeDialog;
  static constexpr int kMaxShows = 3;
  static constexpr float kHintDuration = 999.f;  // seconds a hint stays up

  TypeDialog typeDialog = TypeDialog::Char;
  LocalizedString localizedPhrase;  // its term names the phrase
  bool onlyOneTime = false;         // refuse once said in this scene, across runs
  bool ignoreShowCounter = false;   // no limit of three says
  bool sayOnStart = false;
  bool sayOnEnable = false;
  float timeBetweenRepeat = 3.f;  // seconds (scaled) of refusal after each say
  float duration = -1.f;          // seconds a Char or Tutor phrase shows; <= 0: the bubble's default
  int showCounter = 0;            // says by this component
  bool blockCounter = false;      // inside the refusal window

  void Say();
  void HidePhrase();

  // The said-record's preference name, built at first need and kept.
  const std::string& isAlredy_PrefName();
  bool isAlreadySay();
  void SetIsAlreadySay(bool value);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine RefusalWindow();

  std::string _isAlredy_PrefName;
  int _isAlreadySay = -1;     // cached record: -1 unread, else 0 or 1
};

// Says the phrase of its object on the first frame, once for good when showOnce (recorded at
// term + "_showed", in any scene).
class OnStartSceneSayPhrase final : public engine::Behaviour {
 public:
  bool showOnce = false;

 protected:
  void Start() override;
};
