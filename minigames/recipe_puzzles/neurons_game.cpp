/*
 * Runs a matching game in which tiles report themselves to a shared manager. A tap disables the
 * tile's collider and plays its show clip; CheckOnSelect then files the tile in selected1 or
 * selected2, and the second one triggers Compare. Compare marks a match or turns both tiles back,
 * then empties both slots. The win is counted later, from myImgOn or SolveGame.
 */
#include "minigames/recipe_puzzles/neurons_game.h"

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "services/sound/sound_manager.h"

namespace {

void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) SoundManager::Instance()->Play(clip);
}

}  // namespace

void NeuronObj::OnEnable() {
  anim = GetComponent<engine::Animation>();
  circleCollider = GetComponent<engine::CircleCollider2D>();
}

void NeuronObj::Play(const std::shared_ptr<engine::AnimationClip>& clip) {
  if (!anim || !clip) return;
  anim->clip = clip;
  anim->Play();
}

void NeuronObj::OnPointerDown(engine::PointerEventData&) {
  PlaySfx(clickSound);
  // Blocks a second tap on the same tile while it is turned.
  colliderOff();
  Play(show);
}

void NeuronObj::colliderOn() {
  if (circleCollider) circleCollider->SetEnabled(true);
}

void NeuronObj::colliderOff() {
  if (circleCollider) circleCollider->SetEnabled(false);
}

void NeuronObj::CheckOnSelect() {
  if (!manager) return;
  if (!manager->selected1) {
    manager->selected1 = this;
  } else if (manager->selected2) {
    // With both slots taken the tile is refused and made tappable again.
    colliderOn();
  } else {
    manager->selected2 = this;
    manager->Compare();
  }
}

void NeuronObj::HideThis() { Play(hide); }

void NeuronObj::WinStateThis() {
  Play(winState);
  onTrue = true;
}

void NeuronObj::CheckOnParticleStart() {
  // Effects pair with neighbours by index, so a particle list shorter than myNeighbors is allowed.
  // An effect plays when its neighbour is already solved.
  for (std::size_t i = 0; i < myNeighbors.size(); ++i)
    if (myNeighbors[i] && myNeighbors[i]->onTrue && i < particle.size() && particle[i]) particle[i]->Play();
}

void NeuronObj::myImgOn() {
  if (myImg) {
    engine::Transform* parent = myImg->transform().parent();
    engine::GameObject* copy = engine::Instantiate(*myImg, parent);
    copy->transform().SetAsFirstSibling();
    copy->SetActive(true);
  }
  // The win check runs even without a picture, so such tiles still count.
  if (manager) manager->CheckOnWin();
}

void NeuronsGame::Compare() {
  if (selected1 && selected2) {
    if (selected1->id == selected2->id) {
      PlaySfx(trueSound);
      selected1->colliderOff();
      selected2->colliderOff();
      selected1->WinStateThis();
      selected2->WinStateThis();
    } else {
      PlaySfx(failSound);
      selected1->HideThis();
      selected2->HideThis();
    }
  }
  ClearAll();
}

void NeuronsGame::CheckOnWin() {
  int solved = 0;
  for (const auto& tile : NeuronsList)
    if (tile && tile->onTrue) ++solved;
  // Null entries count in the size but not as solved. The win flag limits onWin to one firing.
  if (solved < static_cast<int>(NeuronsList.size()) || win) return;
  win = true;
  onWin.Invoke();
}

void NeuronsGame::ClearAll() {
  selected1 = nullptr;
  selected2 = nullptr;
}

void NeuronsGame::SolveGame() {
  // Taps are blocked on the whole board before the first win clip starts.
  for (const auto& tile : NeuronsList)
    if (tile) tile->colliderOff();
  for (const auto& tile : NeuronsList)
    if (tile && !tile->onTrue) tile->WinStateThis();
  CheckOnWin();
}
