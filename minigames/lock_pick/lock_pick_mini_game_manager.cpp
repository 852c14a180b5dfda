/*
 * Keeps the level of every pin and decides when the lock opens. Picks call PushPin, which starts a
 * pin move; each move records its level first, then slides the pin and finally calls CheckWin
 * unless the lock is already open. ResetGame sends the picks home and lowers the pins through the
 * same moves, so a reset can also open the lock.
 */
#include "minigames/lock_pick/lock_pick_mini_game_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {

template <class T>
bool InRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void LockPickMiniGameManager::OnEnable() {
  // One pick away from home is enough, since ResetGame handles all of them; the early return
  // avoids a second reset.
  for (const auto& pick : Contollers)
    if (pick && pick->curPos != 0) {
      ResetGame();
      return;
    }
}

void LockPickMiniGameManager::PushPin(bool lowerRow, int slot, int level) {
  std::vector<int>& levels = lowerRow ? downPartsPositions : upPartsPositions;
  const auto& pins = lowerRow ? downParts : upParts;
  const auto& markers = lowerRow ? positionsForMoveDownParts : positionsForMoveUpParts;
  if (!InRange(levels, slot) || !InRange(pins, slot) || !InRange(markers, level)) {
    engine::Debug::LogError("LockPickMiniGameManager: no " + std::string(lowerRow ? "lower" : "upper") + " pin " +
                                std::to_string(slot) + " or level marker " + std::to_string(level),
                            this);
    return;
  }
  // A pin is never lowered from here: a level 1 push on a pin at level 2 ends at this line. The
  // reset gets round this by starting its moves directly.
  if (levels[static_cast<std::size_t>(slot)] >= level) return;
  const auto& pin = pins[static_cast<std::size_t>(slot)];
  const auto& marker = markers[static_cast<std::size_t>(level)];
  StartCoroutine(lowerRow ? MovePartD(pin, marker, slot, level) : MovePart(pin, marker, slot, level));
}

engine::Routine LockPickMiniGameManager::MovePart(engine::Ref<engine::Transform> part, engine::Ref<engine::Transform> marker,
                                                  int slot, int level) {
  return MovePin(upPartsPositions, std::move(part), std::move(marker), slot, level);
}

engine::Routine LockPickMiniGameManager::MovePartD(engine::Ref<engine::Transform> part, engine::Ref<engine::Transform> marker,
                                                   int slot, int level) {
  return MovePin(downPartsPositions, std::move(part), std::move(marker), slot, level);
}

// The levels reference must outlive the routine's waits, which holds because both callers pass a
// member of this manager. The Refs are taken by value, so the routine keeps its own.
engine::Routine LockPickMiniGameManager::MovePin(std::vector<int>& levels, engine::Ref<engine::Transform> part,
                                                 engine::Ref<engine::Transform> marker, int slot, int level) {
  if (InRange(levels, slot)) levels[static_cast<std::size_t>(slot)] = level;
  if (part && marker) {
    // Only the height comes from the marker; the pin keeps its x, so one marker per level serves
    // all slots of a row.
    const engine::Vector3 target{part->position().x, marker->position().y, 0.f};
    float timer = 0;
    while (timer < timeMove) {
      co_await engine::NextFrame();
      const float dt = engine::Time::deltaTime();
      timer += dt;
      // The pin is tested again after each wait because it may have gone in the meantime. With the
      // default speed and time a move covers about 0.5 units.
      if (part) part->SetPosition(engine::Vector3::MoveTowards(part->position(), target, dt * moveSpeedPart));
    }
  }
  if (!win) CheckWin();
}

// Every pin of both rows has to match, so two rows of three need six matches. A pin without a
// target entry never counts as a match.
void LockPickMiniGameManager::CheckWin() {
  int matching = 0;
  for (std::size_t i = 0; i < upPartsPositions.size(); ++i)
    if (i < winUpPartsPositions.size() && upPartsPositions[i] == winUpPartsPositions[i]) ++matching;
  for (std::size_t i = 0; i < downPartsPositions.size(); ++i)
    if (i < winDownPartsPositions.size() && downPartsPositions[i] == winDownPartsPositions[i]) ++matching;
  if (matching != static_cast<int>(upPartsPositions.size() + downPartsPositions.size()) || win) return;
  engine::Debug::Log("Win", this);
  // Set before the event goes out, so a listener that calls CheckWin again cannot trigger a second
  // win.
  win = true;
  onWin.Invoke();
  StartCoroutine(TimerForWin());
}

engine::Routine LockPickMiniGameManager::TimerForWin() {
  co_await engine::WaitForSeconds(secAfterWin);
  onWinAfterSec.Invoke();
}

void LockPickMiniGameManager::ResetGame() {
  for (const auto& pick : Contollers)
    if (pick) pick->ResetPos();
  StartCoroutine(Timer());
}

engine::Routine LockPickMiniGameManager::Timer() {
  for (int i = static_cast<int>(upParts.size()) - 1; i >= 0; --i) {
    const auto slot = static_cast<std::size_t>(i);
    if (!positionsForMoveUpParts.empty()) StartCoroutine(MovePart(upParts[slot], positionsForMoveUpParts[0], i, 0));
    if (InRange(downParts, i) && !positionsForMoveDownParts.empty())
      StartCoroutine(MovePartD(downParts[slot], positionsForMoveDownParts[0], i, 0));
    co_await engine::WaitForSeconds(0.05f);
    co_await engine::NextFrame();
  }
}
