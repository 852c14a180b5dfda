/*
 * Carries the mop with the pointer and counts its trigger contacts to wipe the splats in order. A
 * drag moves the Rigidbody2D where there is one, so contacts arise in the physics step, and a
 * release sends the mop back to the position saved in Start. splatHp and the splats' active flags
 * hold the progress, which a release leaves as it is.
 */
#include "minigames/trace_games/mop_mini_game_controller.h"

#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"

void MopMiniGameController::Start() {
  startPosition = transform().position();
  if (!mySprite) mySprite = GetComponent<engine::SpriteRenderer>();
}

void MopMiniGameController::OnPointerDown(engine::PointerEventData&) {
  const engine::Vector3 p = transform().position();
  transform().SetPosition({p.x, p.y, 0.f});
}

void MopMiniGameController::OnDrag(engine::PointerEventData& eventData) {
  if (zoneLimit) zoneLimit->SetActive(true);
  if (animation) animation->Stop();
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.f});
    if (auto* body = GetComponent<engine::Rigidbody2D>())
      body->MovePosition({world.x, world.y});
    else
      transform().SetPosition({world.x, world.y, transform().position().z});
  }
  if (mySprite) mySprite->sortingOrder = 15;
}

void MopMiniGameController::OnPointerUp(engine::PointerEventData&) {
  transform().SetPosition(startPosition);
  // A pending body move of the last drag would carry the mop back out.
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->MovePosition({startPosition.x, startPosition.y});
  if (animation) animation->Play();
  if (zoneLimit) zoneLimit->SetActive(false);
}

void MopMiniGameController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (won_ || other.gameObject().name() != "splatColl") return;
  PuzzleSteps::PlayRandom(MoveSound);
  // With splatHp at 1, the first contact lowers it to 0 and returns; the second finds 0, wipes the
  // active splat and sets it back to 1.
  if (splatHp > 0) {
    splatHp -= 1;
    return;
  }
  for (std::size_t i = 0; i < splats.size(); ++i) {
    if (!splats[i] || !splats[i]->activeSelf()) continue;
    splats[i]->SetActive(false);
    splatHp = 1;
    if (i + 1 < splats.size()) {
      if (splats[i + 1]) splats[i + 1]->SetActive(true);
      return;
    }
    break;
  }
  // Set before the event, so a contact raised by a listener cannot win a second time.
  won_ = true;
  onWin.Invoke();
}
