/*
 * Turns a phrase component into a message on the speech hub. OnEnable, Start and outside callers
 * all end in Say, which checks the saved record, the show count and the refusal window before it
 * sends anything.
 */
#include "quest/dialogs/dialog_phrase.h"

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/root/simple_quest.h"

namespace {

// Null when there is no quest root; callers then send nothing.
DialogManager* Hub() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Dialogs() : nullptr;
}

}  // namespace

// Built at first need and kept for life, also when the term is written over later.
const std::string& DialogPhrase::isAlredy_PrefName() {
  if (_isAlredy_PrefName.empty())
    _isAlredy_PrefName = "wasSay_" + engine::SceneManager::GetActiveScene().name() + "_" + localizedPhrase.mTerm;
  return _isAlredy_PrefName;
}

bool DialogPhrase::isAlreadySay() {
  const std::string& name = isAlredy_PrefName();
  // The preference is read once; after that the cached value answers, even if the preference
  // changes elsewhere.
  if (_isAlreadySay < 0) _isAlreadySay = engine::Prefs::GetInt(name, 0) == 1 ? 1 : 0;
  return _isAlreadySay == 1;
}

void DialogPhrase::SetIsAlreadySay(bool value) {
  if (isAlreadySay() == value) return;
  _isAlreadySay = value ? 1 : 0;
  engine::Prefs::SetInt(isAlredy_PrefName(), _isAlreadySay);
}

void DialogPhrase::Say() {
  if (onlyOneTime && isAlreadySay()) return;
  if (showCounter >= kMaxShows && !ignoreShowCounter) return;
  if (blockCounter) return;

  SetIsAlreadySay(true);
  // SetIsAlreadySay skips its write when the cache already holds 1, so this restores a record
  // deleted in the meantime.
  engine::Prefs::SetInt(isAlredy_PrefName(), 1);

  const std::string text = localizedPhrase.Text();
  if (DialogManager* hub = Hub()) {
    switch (typeDialog) {
      case TypeDialog::Tutor: hub->Say(TypeDialog::Tutor, 2, text, duration); break;
      case TypeDialog::Hint: hub->Say(TypeDialog::Hint, 1, text, kHintDuration); break;
      default: hub->Say(TypeDialog::Char, 0, text, duration); break;
    }
  }
  if (gameObject().name() != "GlobalScripts") ++showCounter;
  // On an inactive object no window opens, so an immediate repeat is not held back by it.
  if (gameObject().activeInHierarchy()) {
    blockCounter = true;
    StartCoroutine(RefusalWindow());
  }
}

engine::Routine DialogPhrase::RefusalWindow() {
  co_await engine::WaitForSeconds(timeBetweenRepeat);
  blockCounter = false;
}

void DialogPhrase::HidePhrase() {
  if (DialogManager* hub = Hub()) hub->Hide(localizedPhrase.Text());
}

void DialogPhrase::OnEnable() {
  // Must come before Say, which a flag left from an earlier window would refuse.
  blockCounter = false;
  if (sayOnEnable) Say();
}

void DialogPhrase::Start() {
  if (sayOnStart) Say();
}

void DialogPhrase::OnDisable() {
  // A hint is sent with 999 seconds, so it is taken down here rather than left to its timer.
  if (typeDialog == TypeDialog::Hint) HidePhrase();
}

void OnStartSceneSayPhrase::Start() {
  DialogPhrase* phrase = GetComponent<DialogPhrase>();
  if (!phrase) return;
  const std::string record = phrase->localizedPhrase.mTerm + "_showed";
  if (engine::Prefs::GetInt(record, 0) != 0) return;
  phrase->Say();
  if (showOnce) engine::Prefs::SetInt(record, 1);
}
