#include "quest/triggers/a_item_reactable_behaviour.h"

#include "engine/core/log.h"

void AItemReactableBehaviour::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (isUIItem) return;
  engine::Debug::Log("OnPointerDown - " + ToString(), this);
}
