// One pointer's event steps. Press: enter, down (else the click handler takes it), potential drag.
// Drag: begins past the threshold; another press object gets its up then. Release: up, then click
// when released over the press object, else drop; then end-drag. Hover: exit left, enter entered.
// Shown by tests/event_sequence_test.cpp.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"

namespace engine::detail {

struct PointerRecord {
  PointerEventData data;
  std::vector<Ref<GameObject>> hovered;  // objects that got enter and no exit yet
};

inline constexpr float kMultiClickSeconds = 0.3f;  // longest pause between clicks that count on

void Press(PointerRecord& pointer, GameObject* hit, float now);
// canceled: the touch was taken away (focus lost); no click and no drop.
void Release(PointerRecord& pointer, GameObject* hit, bool canceled);
void Drag(PointerRecord& pointer, int pixelDragThreshold);
void Hover(PointerRecord& pointer, GameObject* target);

}  // namespace engine::detail
