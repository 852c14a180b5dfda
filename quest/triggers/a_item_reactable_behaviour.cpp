/*
 * Offers the selected item to the whole object, not just to this component. Each reactable asked
 * gets its evTime stamped, so another press inside the interval finds nobody due and returns
 * before the selection is cleared here.
 */
#include "quest/triggers/a_item_reactable_behaviour.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/triggers/a_clickable_behaviour.h"
#include "quest/triggers/inventory_reach.h"

void AItemReactableBehaviour::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (isUIItem) return;
  engine::Debug::Log("OnPointerDown - " + ToString(), this);
  const std::optional<std::string> key = InventoryReach::SelectedKey();
  if (!key) return;

  // A reaction may destroy itself or a component later in the list, so handles are kept and tested
  // around each call.
  std::vector<engine::Ref<AItemReactableBehaviour>> reactables;
  for (AItemReactableBehaviour* r : GetComponents<AItemReactableBehaviour>()) reactables.emplace_back(r);
  // At real time 10.0, a component last offered at 9.8 is skipped and one at 9.7 is asked.
  const float now = engine::Time::unscaledTime();
  bool offered = false;
  bool accepted = false;
  bool refusalSaid = false;
  for (const auto& reactable : reactables) {
    if (!reactable || !(now > reactable->evTime + kOfferInterval)) continue;
    offered = true;
    if (reactable->ReactWithItem(*key))
      accepted = true;
    else if (reactable && reactable->RefusalSaid())
      refusalSaid = true;
    if (reactable) reactable->evTime = now;
  }

  // Stamped even when nobody was due, and in scaled time, because the click check compares with
  // that clock.
  for (AClickableBehaviour* clickable : GetComponents<AClickableBehaviour>())
    clickable->lastReactionTime = engine::Time::time();
  // A repeated press inside the offer interval is swallowed: the item stays selected and is
  // not reported as not fitting.
  if (!offered) return;
  InventoryReach::ClearSelection();
  if (accepted || refusalSaid) return;

  const std::vector<LocalizedString>* lines = InventoryReach::NotFitLines();
  SimpleQuest* quest = SimpleQuest::Instance();
  if (!lines || lines->empty() || !quest || !quest->Dialogs()) return;
  const int index = engine::Random::Range(0, static_cast<int>(lines->size()));
  quest->Dialogs()->Say(TypeDialog::Char, 0, (*lines)[static_cast<std::size_t>(index)].Text(), -1.f);
}
