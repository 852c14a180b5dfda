/*
 * Runs an object's checkpoint changes after a click or the use of a matching item, then says a
 * phrase from the same object and tells the listeners. A click may wait for an interstitial first,
 * with the rest of the press run from its callback. For items, the base class calls ReactWithItem
 * and, on a refusal, RefusalSaid, so that flag must describe the latest offer.
 */
#include "quest/triggers/checkpoint_triggers.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "quest/checkpoints/abstract_checkpoint_change_object.h"
#include "quest/dialogs/dialog_phrase.h"
#include "quest/dialogs/global_say_phrase.h"
#include "quest/root/simple_quest.h"
#include "quest/triggers/inventory_reach.h"

namespace {

// Handles taken first: a change may destroy a later one.
void RunChangeObjects(const engine::Component& on) {
  std::vector<engine::Ref<AbstractCheckpointChangeObject>> changes;
  for (AbstractCheckpointChangeObject* c : on.GetComponents<AbstractCheckpointChangeObject>()) changes.emplace_back(c);
  for (const auto& change : changes)
    if (change) change->ChangeChekpoint();
}

// The pick-up is recognised by its type name as text, so a renamed component would no longer be
// found and the press would run the changes too.
bool HasInventoryPickUp(const engine::Component& on) {
  for (engine::Component* c : on.GetComponents<engine::Component>())
    if (c->TypeName() == "OnColliderClickInventoryChange") return true;
  return false;
}

}  // namespace

void OnColliderClickCheckpointChange::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!IsClickInPriority()) return;
  SimpleQuest* quest = SimpleQuest::Instance();
  if (showInterstitial && quest && quest->AdsService()) {
    // The callback may come after this component is gone, so it holds a handle and tests it. The
    // priority check is made before the interstitial and not repeated after it.
    engine::Ref<OnColliderClickCheckpointChange> self = this;
    quest->AdsService()->ShowInterstitialWithLoading([self] {
      if (self) self->AfterPress();
    });
  } else {
    AfterPress();
  }
}

void OnColliderClickCheckpointChange::AfterPress() {
  // A pick-up on the object stops only the changes; the phrase and OnReact still follow.
  // ChangeCheckpoint has no such test.
  if (!HasInventoryPickUp(*this)) RunChangeObjects(*this);
  // The displayed text decides whether anything is said, while the phrase is found by its term;
  // the first match in component order wins.
  if (!showTextOnClick_key.Text().empty()) {
    const std::string& term = showTextOnClick_key.mTerm;
    std::vector<DialogPhrase*> phrases = GetComponents<DialogPhrase>();
    if (phrases.empty()) {
      engine::Debug::LogError("Can't find any DialogPhrase component. Needs DialogPhrase with key '" + term + "'", this);
    } else {
      DialogPhrase* match = nullptr;
      for (DialogPhrase* p : phrases)
        if (p->localizedPhrase.mTerm == term) {
          match = p;
          break;
        }
      if (match)
        match->Say();
      else
        engine::Debug::LogError("Can't find DialogPhrase component with key equals '" + term + "'.", this);
    }
  }
  if (OnReact) OnReact();
}

void OnColliderClickCheckpointChange::ChangeCheckpoint() {
  engine::Debug::Log("Length of changeObjects" + std::to_string(GetComponents<AbstractCheckpointChangeObject>().size()),
                     this);
  RunChangeObjects(*this);
}

void OnColliderClickCheckpointChange::SetFirstDialogPhrase() {
  if (DialogPhrase* phrase = GetComponent<DialogPhrase>()) showTextOnClick_key = phrase->localizedPhrase;
}

bool OnReactWithItemCheckpointChange::ReactWithItem(const std::string& key) {
  // Cleared on each offer. Otherwise a wrong key followed by some other item would still count as
  // refused aloud, and the general line would be left out.
  refusalSaid_ = false;
  if (key != itemKey) {
    // On a door for KeyA, KeyB gets the door's own line, while Rope is refused silently here and
    // left to the base class. The match is case-sensitive.
    if (doorObject && key.find("Key") != std::string::npos) {
      if (GlobalScripts::GlobalSayPhrase* speaker = GlobalScripts::GlobalSayPhrase::Instance()) {
        speaker->SayPhrase("KeyNotFits");
        refusalSaid_ = true;
      } else
        engine::Debug::LogError("OnReactWithItemCheckpointChange: no GlobalScripts speaker for \"KeyNotFits\"", this);
    }
    return false;
  }
  RunChangeObjects(*this);
  if (!dialogAfterUsage_key.Text().empty()) {
    if (DialogPhrase* phrase = GetComponent<DialogPhrase>()) {
      // The component's phrase is overwritten, so it keeps the after-use text from then on.
      phrase->localizedPhrase = dialogAfterUsage_key;
      phrase->Say();
    } else {
      engine::Debug::LogError("OnReactWithItemCheckpointChange: no DialogPhrase on " + gameObject().path() +
                                  " to say '" + dialogAfterUsage_key.mTerm + "'",
                              this);
    }
  }
  OnReact.Invoke();
  return true;
}

void OnReactWithItemCheckpointChange::SetFirstDialogPhrase() {
  if (DialogPhrase* phrase = GetComponent<DialogPhrase>()) dialogAfterUsage_key = phrase->localizedPhrase;
}

bool OnReactWithItemCallback::ReactWithItem(const std::string& key) {
  engine::Debug::Log("Try to react '" + key + "' -> '" + gameObject().name() + "'(" + itemKey + ")", this);
  // Done before the keys are compared, so the drag ends for a refused item as well.
  InventoryReach::EndScrollDrag();
  if (itemKey != key) return false;
  engine::Debug::Log("Succes and invoke!", this);
  onSucces.Invoke();
  return true;
}
