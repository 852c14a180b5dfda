// The cyclic slot shift of the slot-ring box: every slot's piece (its first child) glides to where
// the next slot's piece stands and becomes that slot's child, the last piece to the first slot.
// `onDone` runs once every glide has arrived. Shown by tests/box_mini_game_test.cpp.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace rotating_slots::detail {

void StartShift(engine::Behaviour& host, const std::vector<engine::Ref<engine::GameObject>>& slots, float speed,
                std::function<void()> onDone);

// The slot's piece (first child), or none.
engine::GameObject* PieceOf(const engine::GameObject* slot);

}  // namespace rotating_slots::detail
