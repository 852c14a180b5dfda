// Phrase triggers: OnColliderClickSayPhrase says, on a press that passes the click priority
// check, the object's phrases whose text equals dialogKey's (all of them when it has none);
// OnReactWithItemSayPhrase does the same when its item is used on the object.
// Shown by tests/click_triggers_test.cpp.
#pragma once

#include <string>

#include "engine/input/pointer_events.h"
#include "quest/dialogs/localized_string.h"
#include "quest/triggers/a_clickable_behaviour.h"
#include "quest/triggers/a_item_reactable_behaviour.h"

class OnColliderClickSayPhrase final : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  LocalizedString dialogKey;  // empty text: every phrase of the object

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void SetFirstDialogPhrase();
};

class OnReactWithItemSayPhrase final : public AItemReactableBehaviour {
 public:
  std::string itemKey;
  LocalizedString dialogKey;

  // True for its item, also when every phrase refused.
  bool ReactWithItem(const std::string& key) override;
};
