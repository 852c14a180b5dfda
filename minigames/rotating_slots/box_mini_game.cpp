/*
 * A press switches off the colliders of the buttons in use, hides BackBtn and hands the button's
 * slot list to the manager, whose Shift glides the pieces as coroutines running on that button.
 * When the last glide ends, a callback switches everything back on and starts the wait that leads
 * to CheckForWin. The check finds a slot's piece as its first child and compares the piece's name
 * with a number, so it depends on the shift having re-parented the pieces.
 */
#include "minigames/rotating_slots/box_mini_game.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics2d/circle_collider2d.h"
#include "minigames/rotating_slots/detail/slot_shift.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

// Rotation and scale go back to neutral, but the icon's position is left alone.
void ResetIcon(engine::Component& button) {
  if (button.transform().childCount() == 0) return;
  engine::Transform* icon = button.transform().GetChild(0);
  icon->SetLocalRotation(engine::Quaternion::identity());
  icon->SetLocalScale(engine::Vector3::one());
}

void SetCollider(engine::Component& button, bool on) {
  if (auto* collider = button.GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(on);
}

}  // namespace

void BoxMiniGameBtnRotate::OnEnable() {
  if (!offOnEnable) ResetIcon(*this);
}

void BoxMiniGameBtnRotate::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  RotationRight();
  if (rotateBtn && animation) animation->Play();
}

void BoxMiniGameBtnRotate::RotationRight() {
  // The sound comes before the manager test, so a button without a manager is still heard although
  // nothing shifts.
  boards::PlayEffect(soundPlay);
  if (!Manager) return;
  Manager->OffAllCollider();
  Manager->Shift(*this, positions, speedRotate);
}

void BoxMiniGameBtnRotate::OnCollider() { SetCollider(*this, true); }
void BoxMiniGameBtnRotate::OffCollider() { SetCollider(*this, false); }

void SwapBlocks::OnEnable() {
  if (!offOnEnable) ResetIcon(*this);
}

// `right` is read here and flipped inside the chosen rotation, so presses alternate: from the
// default false the first press turns positionsV, the second positionsH. The clip must be set
// before Play below.
void SwapBlocks::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (right) {
    if (animation) animation->clip = rightClip;
    RotationRight();
  } else {
    if (animation) animation->clip = leftClip;
    RotationLeft();
  }
  if (rotateBtn && animation) {
    boards::PlayEffect(soundPlay);
    animation->Play();
  }
}

void SwapBlocks::RotationRight() {
  right = false;
  if (!Manager) return;
  Manager->OffAllCollider();
  Manager->Shift(*this, positionsH, speedRotate);
}

void SwapBlocks::RotationLeft() {
  right = true;
  if (!Manager) return;
  Manager->OffAllCollider();
  Manager->Shift(*this, positionsV, speedRotate);
}

void SwapBlocks::OnCollider() { SetCollider(*this, true); }
void SwapBlocks::OffCollider() { SetCollider(*this, false); }

void BoxMiniGameManager::Shift(engine::Behaviour& host, const std::vector<engine::Ref<engine::GameObject>>& slots, float speed) {
  // The callback may run many frames later, so it holds a reference and tests it before touching
  // the manager.
  engine::Ref<BoxMiniGameManager> self(this);
  rotating_slots::detail::StartShift(host, slots, speed, [self] {
    if (!self) return;
    self->OnAllCollider();
    self->StartCoroutine(self->CheckLater());
  });
}

engine::Routine BoxMiniGameManager::CheckLater() {
  co_await engine::WaitForSeconds(0.2f);
  CheckForWin();
}

void BoxMiniGameManager::OffAllCollider() {
  if (swapMode) {
    for (const engine::Ref<SwapBlocks>& b : swapBtns)
      if (b) b->OffCollider();
  } else {
    for (const engine::Ref<BoxMiniGameBtnRotate>& b : Btns)
      if (b) b->OffCollider();
  }
  if (BackBtn) BackBtn->SetActive(false);
}

void BoxMiniGameManager::OnAllCollider() {
  if (swapMode) {
    for (const engine::Ref<SwapBlocks>& b : swapBtns)
      if (b) b->OnCollider();
  } else {
    for (const engine::Ref<BoxMiniGameBtnRotate>& b : Btns)
      if (b) b->OnCollider();
  }
  if (BackBtn) BackBtn->SetActive(true);
}

// The number of matches must equal origCheck: with 3, a group with three matching slots is right
// and one with four is not. A group without slots keeps its activeStatus and still counts in the
// sum below.
void BoxMiniGameManager::CheckForWin() {
  for (CheckObj& group : checkObjs) {
    if (group.positions.empty()) continue;
    int count = 0;
    for (std::size_t i = 0; i < group.positions.size() && i < group.positionsForWin.size(); ++i) {
      engine::GameObject* piece = rotating_slots::detail::PieceOf(group.positions[i].get());
      if (piece && piece->name() == std::to_string(group.positionsForWin[i])) ++count;
    }
    group.activeStatus = count == origCheck;
    if (group.checkObj) group.checkObj->SetActive(group.activeStatus);
  }
  // Tested only after the groups are updated, so their checkObj markers keep following the pieces
  // after a win.
  if (won_) return;
  int sum = 0;
  for (const CheckObj& group : checkObjs) {
    sum += group.activeStatus ? 1 : 0;
    if (sum == origCheck2) {
      won_ = true;
      OffAllCollider();
      onWin.Invoke();
      return;
    }
  }
}
