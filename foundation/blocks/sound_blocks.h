// Sound blocks: SoundProcess plays a list of clips one after another on one source and then
// removes its object (unless blockDestroying); PlayOnce turns an object into such a sound with a
// source of its own. OnClickSoundPlay plays its clip on a temporary "Sound" object routed to the
// effects group, at each press or call, optionally once per object and scene for good;
// AudioTimeChange seeks its source to 72 s on its first frame. Shown by tests/sound_blocks_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"

class SoundProcess : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> source;
  std::vector<std::shared_ptr<engine::AudioClip>> clipList;  // played in order; empty entries skipped
  bool blockDestroying = false;  // keep the object after the last clip

  void StartSoundProcess() { StartCoroutine(Process()); }
  // Gives the object a process and a new source routed to output (none: straight to the
  // listener) and starts the clips; the object goes after the last one.
  static SoundProcess& PlayOnce(engine::GameObject& object, std::vector<std::shared_ptr<engine::AudioClip>> clips,
                                std::shared_ptr<const engine::AudioMixerGroup> output);

 private:
  engine::Routine Process();
};

class OnClickSoundPlay : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  static constexpr float kSoundLifetime = 3.f;  // seconds of scaled time; longer clips are cut

  std::shared_ptr<engine::AudioClip> sound;
  float volume = 1.f;     // 0..1
  bool playOnce = false;  // once per scene and object name, kept in the preferences

  void PlaySound();
  void OnPointerDown(engine::PointerEventData&) override { PlaySound(); }
};

class AudioTimeChange : public engine::Behaviour {
 public:
  static constexpr float kStartTime = 72.f;  // seconds into the clip

  engine::Ref<engine::AudioSource> src;

 protected:
  void Start() override;
};
