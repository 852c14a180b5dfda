// Small animation blocks: PulseBySin swings its object's scale between two values on a sine;
// AnimCallback turns named animation-event calls into event fields; AnimationRepeater replays a
// PlayAnim a number of times, repeatDelay apart; ParticleCallbackOnEnd raises an event field when
// its particle system stops; AfterAutoAnimationSoundPlay plays sounds once the automatic clip
// ended. Shown by tests/anim_blocks_test.cpp.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "foundation/anim/play_anim.h"

class PulseBySin : public engine::Behaviour {
 public:
  engine::Vector3 start{1.f, 1.f, 1.f};   // local scale at the low point
  engine::Vector3 target{1.f, 1.f, 1.f};  // local scale at the high point
  float time = 1.f;                       // cycles per second
  bool useUnscaledTime = true;
  float a = 0.f;  // running phase, radians in [0, 2 pi)

 protected:
  void Update() override;
};

class AnimCallback : public engine::Behaviour {
 public:
  struct CallbackPair {
    std::string name;
    engine::Event<> onCallbackCall;
  };
  std::vector<CallbackPair> callbackList;  // names are unique

  // Raises the event field of that name; an unknown key is a warning.
  void Call(const std::string& callbackKey);
  // Built from callbackList on first use and kept; a repeated name is logged as an error and its
  // first entry answers.
  const std::map<std::string, engine::Event<>*>& callbackDict();

 private:
  std::map<std::string, engine::Event<>*> callbackDict_;
  bool built_ = false;
};

class AnimationRepeater : public engine::Behaviour {
 public:
  engine::Ref<PlayAnim> playAnimCmp;
  float repeatDelay = 1.f;  // seconds of scaled time between plays
  bool playOnEnable = false;
  int playCount = 0;  // plays still to do; 0 idle

  // Ignored while counting; n > 0 starts at once unless a restart is pending.
  void PlayAnimation(int nTimes);
  // Bound as an animation event at the clip's end.
  void OnAnimationEnd();
  // False when no play is left or a restart is pending.
  bool Play(float delay);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restart();
  engine::Routine RestartLater(float delay);

  engine::Coroutine pending_;
};

class ParticleCallbackOnEnd : public engine::Behaviour, public engine::IParticleSystemStoppedHandler {
 public:
  engine::Event<> EventOnCallback;

  void OnParticleSystemStopped() override { EventOnCallback.Invoke(); }

 protected:
  void Start() override;
};

class AfterAutoAnimationSoundPlay : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;  // played one after another

 protected:
  void Start() override;

 private:
  engine::Routine PlayAfter(float seconds);
};
