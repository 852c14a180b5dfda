/*
 * Flings objects to a target and remembers which are gone. MoveRight or MoveLeft runs Fling, which
 * locks the shared controls through the manager, moves the object frame by frame and ends in Drop;
 * Drop stores the object and has the manager recount. At start the manager turns stored entries
 * back into statusDropped flags, and Check works from those flags alone.
 */
#include "minigames/swipe_away/swipe_objects.h"

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/boards_shared/board_steps.h"

void SwipeObjectsMiniGame::Start() {
  // The key joins prefix, game and object name, such as "MiniGameSwipeBoxesA", so objects of one
  // game need distinct names to be stored apart.
  for (const engine::Ref<SwipeObjectsObjectMiniGame>& object : Objects)
    if (object && engine::Prefs::GetInt(kPrefix + nameThisGame + object->gameObject().name(), 0) == 1)
      object->statusDropped = true;
  Check();
}

void SwipeObjectsMiniGame::Check() {
  std::size_t count = 0;
  for (const engine::Ref<SwipeObjectsObjectMiniGame>& object : Objects) {
    if (object && object->statusDropped) {
      ++count;
      object->gameObject().SetActive(false);
    }
    // The count can reach the list size only at the last entry, so a call fires onWin at most
    // once. With two objects and one gone it ends at 1 and nothing happens. An empty list never
    // gets here, and a null entry is not counted, so it prevents the win.
    if (count == Objects.size()) {
      if (keyCollider) keyCollider->SetEnabled(true);
      onWin.Invoke();
    }
  }
}

void SwipeObjectsMiniGame::OffColliders() {
  for (const engine::Ref<SwipeObjectsObjectMiniGame>& object : Objects)
    if (object)
      if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void SwipeObjectsMiniGame::OnColliders() {
  for (const engine::Ref<SwipeObjectsObjectMiniGame>& object : Objects)
    if (object)
      if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
}

void SwipeObjectsObjectMiniGame::MoveRight() { StartCoroutine(Fling(Right)); }
void SwipeObjectsObjectMiniGame::MoveLeft() { StartCoroutine(Fling(Left)); }

engine::Routine SwipeObjectsObjectMiniGame::Fling(engine::Ref<engine::GameObject> target) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = NewSortOrder;
  hideBackBtn();
  float s = kStartSpeed;
  boards::PlayRandomEffect(sndMove);
  // Everything above runs within the MoveRight or MoveLeft call itself; the first movement comes a
  // frame later.
  co_await engine::NextFrame();
  while (target) {
    engine::Transform& t = transform();
    t.SetRotation(engine::Quaternion::RotateTowards(t.rotation(), target->transform().rotation(), kTurn));
    t.SetPosition(boards::StepTowards(t.position(), target->transform().position(), s));
    // The speed rises per frame, not per second: the steps use 15, then 15.5, then 16.
    s += kSpeedUp;
    // Position alone ends the flight, so a turn of one degree a frame may still be incomplete on
    // arrival.
    if (boards::Arrived(t.position(), target->transform().position())) {
      t.SetPosition(target->transform().position());
      showBackBtn();
      Drop();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// The flag must be set before Check, which counts it, and saving first means the preference is
// already written when onWin listeners run. Drop can also be called as an operation without a
// flight, so it releases the controls itself.
void SwipeObjectsObjectMiniGame::Drop() {
  statusDropped = true;
  gameObject().SetActive(false);
  SaveStatus();
  if (manager) manager->Check();
  showBackBtn();
}

void SwipeObjectsObjectMiniGame::SaveStatus() {
  if (manager) engine::Prefs::SetInt(SwipeObjectsMiniGame::kPrefix + manager->nameThisGame + gameObject().name(), 1);
}

void SwipeObjectsObjectMiniGame::hideBackBtn() {
  if (!manager) return;
  if (manager->Blocker) manager->Blocker->SetActive(true);
  if (manager->BacktBtn) manager->BacktBtn->SetActive(false);
  manager->OffColliders();
}

void SwipeObjectsObjectMiniGame::showBackBtn() {
  if (!manager) return;
  if (manager->Blocker) manager->Blocker->SetActive(false);
  if (manager->BacktBtn) manager->BacktBtn->SetActive(true);
  manager->OnColliders();
}
