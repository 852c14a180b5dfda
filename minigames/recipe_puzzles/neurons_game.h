// The pairs game: turn two tiles; equal ids stay revealed for good, different ones turn back.
// The tiles' clips call CheckOnSelect, colliderOn, CheckOnParticleStart and myImgOn at their
// marks. onWin fires once, when every tile is solved; SolveGame solves the rest at once.
// Shown by tests/pairing_puzzles_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/particle_system.h"

class NeuronsGame;

class NeuronObj : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<NeuronsGame> manager;
  std::string id;  // equal ids form a pair
  engine::Ref<engine::Animation> anim;                    // taken from the tile when enabled
  engine::Ref<engine::CircleCollider2D> circleCollider;   // taken from the tile when enabled
  std::shared_ptr<engine::AnimationClip> show;
  std::shared_ptr<engine::AnimationClip> hide;
  std::shared_ptr<engine::AnimationClip> winState;
  engine::Ref<engine::GameObject> myImg;  // optional picture copied in when solved
  bool onTrue = false;                    // solved
  std::vector<engine::Ref<NeuronObj>> myNeighbors;
  std::vector<engine::Ref<engine::ParticleSystem>> particle;  // link effect per neighbour
  std::shared_ptr<engine::AudioClip> clickSound;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void CheckOnSelect();
  void colliderOn();
  void colliderOff();
  void HideThis();
  void WinStateThis();
  void CheckOnParticleStart();
  void myImgOn();

 protected:
  void OnEnable() override;

 private:
  void Play(const std::shared_ptr<engine::AnimationClip>& clip);
};

class NeuronsGame : public engine::Behaviour {
 public:
  std::vector<engine::Ref<NeuronObj>> NeuronsList;
  engine::Ref<NeuronObj> selected1;
  engine::Ref<NeuronObj> selected2;
  bool win = false;
  engine::Event<> onWin;
  std::shared_ptr<engine::AudioClip> failSound;
  std::shared_ptr<engine::AudioClip> trueSound;

  void Compare();
  void CheckOnWin();
  void ClearAll();
  void SolveGame();
};
