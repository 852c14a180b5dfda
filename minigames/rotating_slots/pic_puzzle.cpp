/*
 * Turns the pieces of a circle within the press itself, without gliding, and then lets the manager
 * check its circles. A turn first records the pieces and their positions and only then moves them,
 * so one move cannot falsify the target of the next. The manager's ChangedRotate decides the
 * direction for a press on any circle that refers to it, and its colliders are off while the check
 * runs.
 */
#include "minigames/rotating_slots/pic_puzzle.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/rotating_slots/detail/slot_shift.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

using rotating_slots::detail::PieceOf;

// Puts the piece where the one it replaces stood and makes it a child of that slot.
void Move(engine::GameObject* piece, engine::Vector3 to, const engine::Ref<engine::GameObject>& slot) {
  if (!piece) return;
  piece->transform().SetPosition(to);
  if (slot) piece->transform().SetParent(&slot->transform());
}

}  // namespace

// The direction is read from the manager, so without one a press does nothing.
void PicPuzzleMiniGameCircle::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!Manager) return;
  if (Manager->ChangedRotate)
    RotationLeft();
  else
    RotationRight();
}

void PicPuzzleMiniGameCircle::RotationRight() {
  boards::PlayEffect(soundPlay);
  const std::size_t n = positions.size();
  std::vector<engine::GameObject*> pieces;
  std::vector<engine::Vector3> at;
  for (const engine::Ref<engine::GameObject>& slot : positions) {
    engine::GameObject* piece = PieceOf(slot.get());
    pieces.push_back(piece);
    at.push_back(piece ? piece->transform().position() : engine::Vector3{});
  }
  // Pieces A, B, C end up as C, A, B. Writing the bound as i + 1 < n keeps an empty list from
  // wrapping the unsigned n - 1.
  for (std::size_t i = 0; i + 1 < n; ++i) Move(pieces[i], at[i + 1], positions[i + 1]);
  if (n > 0) Move(pieces[n - 1], at[0], positions[0]);
  if (Manager) Manager->CheckAll();
}

void PicPuzzleMiniGameCircle::RotationLeft() {
  boards::PlayEffect(soundPlay);
  // This direction is written out for exactly the first three slots; with fewer, nothing moves and
  // no check follows.
  if (positions.size() < 3) return;
  engine::GameObject* pieces[3];
  engine::Vector3 at[3];
  for (int i = 0; i < 3; ++i) {
    pieces[i] = PieceOf(positions[static_cast<std::size_t>(i)].get());
    at[i] = pieces[i] ? pieces[i]->transform().position() : engine::Vector3{};
  }
  // Pieces A, B, C end up as B, C, A, which undoes one RotationRight.
  Move(pieces[2], at[1], positions[1]);
  Move(pieces[1], at[0], positions[0]);
  Move(pieces[0], at[2], positions[2]);
  if (Manager) Manager->CheckAll();
}

// Slots are compared only as far as both lists reach, and three matches are required, so a circle
// with two expected numbers can never become active. The first child is the sign that shows the
// result.
void PicPuzzleMiniGameCircle::Check() {
  int count = 0;
  for (std::size_t i = 0; i < positions.size() && i < forWinPositions.size(); ++i) {
    engine::GameObject* piece = PieceOf(positions[i].get());
    if (piece && piece->name() == std::to_string(forWinPositions[i])) ++count;
  }
  activeStatus = count == 3;
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(activeStatus);
}

void PicPuzzleMiniGameCircle::OnCollider() {
  if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(true);
}

void PicPuzzleMiniGameCircle::OffCollider() {
  if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

// Each circle is checked afresh before it is counted. On reaching forWinCirclesActive the loop
// stops, so later circles keep the status of their previous check, and the colliders stay off.
// Without a win they come back on.
void PicPuzzleMiniGameManager::CheckAll() {
  OffAllCollider();
  int count = 0;
  bool won = false;
  for (const engine::Ref<PicPuzzleMiniGameCircle>& circle : Circles) {
    if (!circle) continue;
    circle->Check();
    if (!circle->activeStatus) continue;
    ++count;
    engine::Debug::Log("++active / " + std::to_string(count), this);
    if (count == forWinCirclesActive) {
      OffAllCollider();
      onWin.Invoke();
      won = true;
      break;
    }
  }
  if (!won) OnAllCollider();
  engine::Debug::Log("end / " + std::to_string(count), this);
}

void PicPuzzleMiniGameManager::ChangeRotation() {
  for (const engine::Ref<PicPuzzleMiniGameCircle>& circle : Circles) {
    // The arrow is the second child, after the status sign, so a circle needs at least two
    // children to have one.
    if (!circle || circle->transform().childCount() < 2) continue;
    if (auto* arrow = circle->transform().GetChild(1)->gameObject().GetComponent<engine::SpriteRenderer>())
      arrow->flipY = ChangedRotate;
  }
}

void PicPuzzleMiniGameManager::OffAllCollider() {
  for (const engine::Ref<PicPuzzleMiniGameCircle>& circle : Circles)
    if (circle) circle->OffCollider();
}

void PicPuzzleMiniGameManager::OnAllCollider() {
  for (const engine::Ref<PicPuzzleMiniGameCircle>& circle : Circles)
    if (circle) circle->OnCollider();
}

void PicPuzzleMiniGameBtnChangeRotate::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!Manager) return;
  // The flag must change first, because ChangeRotation copies it into the arrows.
  Manager->ChangedRotate = !Manager->ChangedRotate;
  Manager->ChangeRotation();
}
