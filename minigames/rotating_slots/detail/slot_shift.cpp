/*
 * Moves the pieces of a slot ring with one coroutine per piece. StartShift records pieces and
 * targets before anything moves, then starts the glides, which share a counter; the glide that
 * brings it to zero calls `onDone`. Without a single piece, `onDone` runs at once, inside
 * StartShift.
 */
#include "minigames/rotating_slots/detail/slot_shift.h"

#include <memory>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "minigames/boards_shared/board_steps.h"

namespace rotating_slots::detail {

namespace {

// The parameters are values because the coroutine outlives the locals of StartShift; references to
// those would dangle.
engine::Routine Glide(engine::Ref<engine::GameObject> piece, engine::Vector3 target, engine::Ref<engine::GameObject> parent,
                      float speed, std::shared_ptr<int> remaining, std::function<void()> onDone) {
  while (piece && !boards::Arrived(piece->transform().position(), target)) {
    piece->transform().SetPosition(boards::StepTowards(piece->transform().position(), target, speed));
    co_await engine::NextFrame();
  }
  if (piece) {
    piece->transform().SetPosition(target);
    if (parent) piece->transform().SetParent(&parent->transform());
  }
  // A piece that vanishes on its way is counted off too, so the others still reach `onDone`.
  if (--*remaining == 0 && onDone) onDone();
}

}  // namespace

engine::GameObject* PieceOf(const engine::GameObject* slot) {
  if (!slot || slot->transform().childCount() == 0) return nullptr;
  return &slot->transform().GetChild(0)->gameObject();
}

void StartShift(engine::Behaviour& host, const std::vector<engine::Ref<engine::GameObject>>& slots, float speed,
                std::function<void()> onDone) {
  const std::size_t n = slots.size();
  std::vector<engine::Ref<engine::GameObject>> pieces;
  std::vector<engine::Vector3> at;
  for (const engine::Ref<engine::GameObject>& slot : slots) {
    engine::GameObject* piece = PieceOf(slot.get());
    pieces.emplace_back(piece);
    // An empty slot offers its own position as the target.
    at.push_back(piece ? piece->transform().position() : (slot ? slot->transform().position() : engine::Vector3{}));
  }
  // Counted in full before the first glide starts, so an early finisher cannot reach zero.
  auto remaining = std::make_shared<int>(0);
  for (std::size_t i = 0; i < n; ++i)
    if (pieces[i]) ++*remaining;
  if (*remaining == 0) {
    if (onDone) onDone();
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!pieces[i]) continue;
    // With three slots, 0 goes to 1, 1 to 2 and 2 back to 0.
    const std::size_t next = (i + 1) % n;
    host.StartCoroutine(Glide(pieces[i], at[next], slots[next], speed, remaining, onDone));
  }
}

}  // namespace rotating_slots::detail
