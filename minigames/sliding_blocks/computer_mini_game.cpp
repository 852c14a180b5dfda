/*
 * Steps a set of heads over a grid by ray casts, with the name of the object hit choosing the
 * outcome. Start positions are recorded one frame after Start, and both re-enabling the board and
 * a "death" hit put the heads back on them. A head that leaves the board is deactivated, and that
 * state is what the win check reads.
 */
#include "minigames/sliding_blocks/computer_mini_game.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/boards_shared/board_steps.h"

void ComputerMiniGame::Start() { StartCoroutine(RecordStarts()); }

engine::Routine ComputerMiniGame::RecordStarts() {
  co_await engine::NextFrame();
  for (const engine::Ref<engine::GameObject>& head : Heads)
    if (head) startPositions.push_back({head->transform().position().x, head->transform().position().y});
}

void ComputerMiniGame::OnEnable() {
  // Before anything is recorded, as on a first enable with no positions in the scene data, the
  // heads stay where the scene put them.
  if (startPositions.empty()) return;
  for (std::size_t i = 0; i < Heads.size() && i < startPositions.size(); ++i)
    if (Heads[i]) Heads[i]->transform().SetPosition({startPositions[i].x, startPositions[i].y, 0.f});
}

float ComputerMiniGame::CalcCastSizeWorld(const engine::GameObject& head) const {
  // Scales the ray with the head: 0.45 at a world x scale of 2 gives 0.9 world units.
  return lineCastSizeLocal * head.transform().lossyScale().x;
}

void ComputerMiniGame::MoveHead(engine::Vector2 direction) {
  boards::PlayEffect(moveSound);
  for (const engine::Ref<engine::GameObject>& ref : Heads) {
    engine::GameObject* head = ref.get();
    if (!head) continue;
    const engine::Vector3 p = head->transform().position();
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({p.x, p.y}, direction, CalcCastSizeWorld(*head))) {
      // A head that has already left the board takes no further part until Restart activates it
      // again.
      if (!head->activeSelf()) break;
      engine::GameObject& other = hit.collider->gameObject();
      if (other.name() == "exit") {
        // Deactivated before the check, so that the last head to leave counts as off.
        head->SetActive(false);
        CheckOnWin();
        break;
      }
      if (other.name() == "death") {
        // Only this head's hit loop ends; heads later in the list still take their step in this
        // press.
        StartCoroutine(Restart());
        break;
      }
      // The ray starts on the head's current cell, which is passed over because it lies at the
      // head's own position.
      if (other.name() == "cell" && !boards::Arrived(other.transform().position(), p)) {
        head->transform().SetPosition(other.transform().position());
        break;
      }
    }
  }
}

void ComputerMiniGame::CheckOnWin() {
  // A null entry counts as off, so a missing head does not hold up the win.
  if (std::all_of(Heads.begin(), Heads.end(), [](const engine::Ref<engine::GameObject>& h) { return !h || !h->activeSelf(); }))
    OnWin.Invoke();
}

engine::Routine ComputerMiniGame::Restart() {
  boards::PlayEffect(failSound);
  for (std::size_t i = 0; i < Heads.size(); ++i) {
    engine::Ref<engine::GameObject> head = Heads[i];
    if (head) {
      head->SetActive(true);
      if (i < startPositions.size()) head->transform().SetPosition({startPositions[i].x, startPositions[i].y, 0.f});
    }
    // Spreads the reset over frames, one list entry in each; heads that had left through "exit"
    // are brought back too.
    co_await engine::NextFrame();
  }
}
