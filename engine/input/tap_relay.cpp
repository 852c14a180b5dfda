/*
 * Counts the click before invoking onClick, so listeners see the new total.
 */
#include "engine/input/tap_relay.h"

namespace engine {

void TapRelay::OnPointerClick(PointerEventData&) {
  ++clicks;
  onClick.Invoke();
}

}  // namespace engine
