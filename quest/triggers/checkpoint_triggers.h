// Triggers that run the checkpoint change objects of their object: OnColliderClickCheckpointChange
// on a press that passes the click priority check (and says its phrase), OnReactWithItemCheckpointChange
// when its one item is used on the object (then says its after-use phrase and raises OnReact);
// a door refuses a wrong key with "KeyNotFits". OnReactWithItemCallback raises onSucces for its item.
// Shown by tests/item_use_test.cpp and tests/click_triggers_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/core/multicast.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "quest/dialogs/localized_string.h"
#include "quest/triggers/a_clickable_behaviour.h"
#include "quest/triggers/a_item_reactable_behaviour.h"

class OnColliderClickCheckpointChange final : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  LocalizedString showTextOnClick_key;  // phrase said on a press; empty for none
  bool showInterstitial = false;        // through the ad wrapper's interstitial first
  std::function<void()> OnReact;        // called at the end of an accepted press

  void OnPointerDown(engine::PointerEventData& eventData) override;
  // Logs "Length of changeObjects" + their count, then runs each, in component order.
  void ChangeCheckpoint();
  // Copies the term of the object's first phrase.
  void SetFirstDialogPhrase();

 private:
  void AfterPress();
};

class OnReactWithItemCheckpointChange final : public AItemReactableBehaviour {
 public:
  std::string itemKey;                    // the one item accepted
  LocalizedString dialogAfterUsage_key;  // phrase said after a use; empty for none
  bool doorObject = false;               // wrong keys are answered with "KeyNotFits"
  engine::Multicast<> OnReact;           // after a use

  bool ReactWithItem(const std::string& key) override;
  bool RefusalSaid() const override { return refusalSaid_; }
  void SetFirstDialogPhrase();

 private:
  bool refusalSaid_ = false;  // the last offer was a wrong key answered with "KeyNotFits"
};

class OnReactWithItemCallback final : public AItemReactableBehaviour {
 public:
  std::string itemKey;
  engine::Event<> onSucces;

  bool ReactWithItem(const std::string& key) override;
  void Invoke() { onSucces.Invoke(); }
};
