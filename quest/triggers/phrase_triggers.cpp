/*
 * Both triggers end in SayMatching, which compares translated texts and calls Say on each matching
 * phrase of the object; they differ in their guard, click priority or item key.
 */
#include "quest/triggers/phrase_triggers.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "quest/dialogs/dialog_phrase.h"

namespace {

// Texts are compared after translation.
void SayMatching(const engine::Component& on, const LocalizedString& key) {
  const std::string text = key.Text();
  // The phrases are collected first and each reference is tested just before its use, so a phrase
  // that goes away while another speaks is skipped.
  std::vector<engine::Ref<DialogPhrase>> phrases;
  for (DialogPhrase* p : on.GetComponents<DialogPhrase>()) phrases.emplace_back(p);
  for (const auto& phrase : phrases)
    if (phrase && (text.empty() || phrase->localizedPhrase.Text() == text)) phrase->Say();
}

}  // namespace

void OnColliderClickSayPhrase::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!IsClickInPriority()) return;
  SayMatching(*this, dialogKey);
}

void OnColliderClickSayPhrase::SetFirstDialogPhrase() {
  if (DialogPhrase* phrase = GetComponent<DialogPhrase>()) dialogKey = phrase->localizedPhrase;
}

bool OnReactWithItemSayPhrase::ReactWithItem(const std::string& key) {
  if (key != itemKey) return false;
  SayMatching(*this, dialogKey);
  return true;
}
