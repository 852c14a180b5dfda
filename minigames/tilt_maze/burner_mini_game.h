// BurnerMiniGame: a prop lit by a tap on its knob or Play (animation at speed 1, particles, the
// looping sound, knob off) and dimmed by Stop (animation frozen, knob on). The sound stops with
// StopSound or when its particle system, on the same object, reports that it stopped.
// Shown by tests/pump_gauge_burner_test.cpp.
#pragma once

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "quest/triggers/a_clickable_behaviour.h"

class BurnerMiniGame : public engine::Behaviour, public engine::IParticleSystemStoppedHandler {
 public:
  // Tap receiver attached to the knob at start.
  class Burner : public AClickableBehaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<BurnerMiniGame> manager;
    void OnPointerDown(engine::PointerEventData& eventData) override;
  };

  engine::Ref<engine::GameObject> burner;  // the knob, with a 2D box collider
  engine::Ref<engine::BoxCollider2D> burnerCollider;
  engine::Ref<engine::Animation> animation;
  engine::Ref<engine::ParticleSystem> partcle;
  engine::Ref<engine::AudioSource> sound;

  void Play();
  void Stop();
  void StopSound();
  void OnParticleSystemStopped() override { StopSound(); }

 protected:
  void Start() override;

 private:
  void SetSpeed(float speed);
};
