// The event sequence of one pointer, step by step; the EventSystem calls these once per frame
// with the pointer's current hit. Press: enter, down (pointerPress is the down handler, else the
// click handler), potential drag. Drag: begin once the pointer moved more than the threshold
// from the press, then drag; a press object other than the drag object gets its up then. Release:
// up to pointerPress, click when the hit's click handler is pointerPress, else drop when
// dragging, then end-drag. Hover: exit for the objects left, enter for the objects entered,
// below their common parent. Shown by tests/event_sequence_test.cpp.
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
