/*
 * Tells the type registry which trigger components exist, under which names, and which of their
 * fields and operations can be reached by name. Scene data builds components from these strings,
 * as the room in tests/scene_road_test.cpp does, so each string is part of the data format:
 * renaming one without changing the data breaks the scenes that use it. Concrete types name their
 * abstract base, and both bases are entered ahead of them.
 */
#include "quest/triggers/register_triggers.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/triggers/a_clickable_behaviour.h"
#include "quest/triggers/a_item_reactable_behaviour.h"
#include "quest/triggers/checkpoint_triggers.h"
#include "quest/triggers/click_triggers.h"
#include "quest/triggers/phrase_triggers.h"

void RegisterTriggersComponents(engine::TypeRegistry& r) {
  r.AddAbstract<AClickableBehaviour>("AClickableBehaviour");
  // isUIItem belongs to the base and is registered here once, so the item triggers below don't
  // list it again.
  r.AddAbstract<AItemReactableBehaviour>("AItemReactableBehaviour").Field("isUIItem", &AItemReactableBehaviour::isUIItem);
  r.Add<OnColliderClick>("OnColliderClick")
      .Base<AClickableBehaviour>()
      .Field("OnClick", &OnColliderClick::OnClick)
      .Operation("Invoke", &OnColliderClick::Invoke)
      .Operation("LogToConsole", &OnColliderClick::LogToConsole)
      .Operation("LogWarningToConsole", &OnColliderClick::LogWarningToConsole);
  r.Add<OnColliderClick_Real>("OnColliderClick_Real")
      .Base<AClickableBehaviour>()
      .Field("OnClick", &OnColliderClick_Real::OnClick)
      .Operation("Invoke", &OnColliderClick_Real::Invoke);
  // The odd spelling is the registered name and must match the data. countTouched is a field too,
  // so data can give a count to start from, while the 0.5 s reset time is a constant and can't be
  // set there.
  r.Add<MoreTouchForEvenet>("MoreTouchForEvenet")
      .Base<AClickableBehaviour>()
      .Field("countTouchForEvent", &MoreTouchForEvenet::countTouchForEvent)
      .Field("countTouched", &MoreTouchForEvenet::countTouched)
      .Field("OnEndClickEvent", &MoreTouchForEvenet::OnEndClickEvent)
      .Field("OnOneClickEvent", &MoreTouchForEvenet::OnOneClickEvent)
      .Field("touchSound", &MoreTouchForEvenet::touchSound)
      .Field("downSound", &MoreTouchForEvenet::downSound);
  // No field is listed: the offset, start position, renderer and sorting order are filled in at
  // run time by the component itself.
  r.Add<DraggableCollider>("DraggableCollider").Base<AClickableBehaviour>();
  r.Add<OnColliderClickCheckpointChange>("OnColliderClickCheckpointChange")
      .Base<AClickableBehaviour>()
      .Field("showTextOnClick_key", &OnColliderClickCheckpointChange::showTextOnClick_key)
      .Field("showInterstitial", &OnColliderClickCheckpointChange::showInterstitial)
      .Operation("ChangeCheckpoint", &OnColliderClickCheckpointChange::ChangeCheckpoint)
      .Operation("SetFirstDialogPhrase", &OnColliderClickCheckpointChange::SetFirstDialogPhrase);
  r.Add<OnReactWithItemCheckpointChange>("OnReactWithItemCheckpointChange")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemCheckpointChange::itemKey)
      .Field("dialogAfterUsage_key", &OnReactWithItemCheckpointChange::dialogAfterUsage_key)
      .Field("doorObject", &OnReactWithItemCheckpointChange::doorObject)
      .Operation("SetFirstDialogPhrase", &OnReactWithItemCheckpointChange::SetFirstDialogPhrase);
  r.Add<OnReactWithItemCallback>("OnReactWithItemCallback")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemCallback::itemKey)
      .Field("onSucces", &OnReactWithItemCallback::onSucces)
      .Operation("Invoke", &OnReactWithItemCallback::Invoke);
  r.Add<OnColliderClickSayPhrase>("OnColliderClickSayPhrase")
      .Base<AClickableBehaviour>()
      .Field("dialogKey", &OnColliderClickSayPhrase::dialogKey)
      .Operation("SetFirstDialogPhrase", &OnColliderClickSayPhrase::SetFirstDialogPhrase);
  r.Add<OnReactWithItemSayPhrase>("OnReactWithItemSayPhrase")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemSayPhrase::itemKey)
      .Field("dialogKey", &OnReactWithItemSayPhrase::dialogKey);
}
