/*
 * Counts the click before raising the event, so listeners see the new total.
 */
#include "engine/testing/tap_relay.h"

namespace engine::testing {

void TapRelay::OnPointerClick(PointerEventData&) {
  ++clicks;
  onClick.Invoke();
}

}  // namespace engine::testing
