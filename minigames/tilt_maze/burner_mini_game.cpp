/*
 * Lets a press on the burner start its animation, particles and sound through a Burner component
 * that Start adds, and locks the burner's collider until Stop, which leaves the sound to
 * StopSound.
 */
#include "minigames/tilt_maze/burner_mini_game.h"

#include "engine/core/game_object.h"

void BurnerMiniGame::Burner::OnPointerDown(engine::PointerEventData&) {
  if (manager) manager->Play();
}

void BurnerMiniGame::Start() {
  if (burner) {
    burner->AddComponent<Burner>()->manager = this;
    burnerCollider = burner->GetComponent<engine::BoxCollider2D>();
  }
  if (animation) animation->Play();
}

void BurnerMiniGame::SetSpeed(float speed) {
  if (!animation || !animation->clip) return;
  if (engine::AnimationState* state = animation->GetState(animation->clip->name())) state->SetSpeed(speed);
}

void BurnerMiniGame::Play() {
  SetSpeed(1.f);
  if (partcle) partcle->Play();
  if (sound && !sound->isPlaying()) sound->Play();
  if (burnerCollider) burnerCollider->SetEnabled(false);
}

void BurnerMiniGame::Stop() {
  // Speed 0 freezes the clip where it is instead of ending it, so the next Play carries on from
  // there.
  SetSpeed(0.f);
  if (burnerCollider) burnerCollider->SetEnabled(true);
}

void BurnerMiniGame::StopSound() {
  if (sound) sound->Stop();
}
