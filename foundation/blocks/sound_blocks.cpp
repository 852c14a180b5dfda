/*
 * Paces a clip list with a coroutine that waits out each clip's length, and hands pressed sounds
 * to PlayOneShotSound after checking the stored once-only mark.
 */
#include "foundation/blocks/sound_blocks.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "foundation/blocks/one_shot_sound.h"
#include "foundation/blocks/sound_output.h"

engine::Routine SoundProcess::Process() {
  for (const auto& clip : clipList) {
    // Looked up afresh for each clip, because the source can go away during a wait; a skipped
    // entry adds no wait of its own.
    engine::AudioSource* audio = source.get();
    if (!audio || !clip) continue;
    audio->clip = clip;
    audio->Play();
    co_await engine::WaitForSeconds(clip->length());
  }
  // Read after the last clip, so the flag can still be set while the list plays.
  if (!blockDestroying) engine::Destroy(&gameObject());
}

SoundProcess& SoundProcess::PlayOnce(engine::GameObject& object, std::vector<std::shared_ptr<engine::AudioClip>> clips,
                                     std::shared_ptr<const engine::AudioMixerGroup> output) {
  auto& process = *object.AddComponent<SoundProcess>();
  auto* source = object.AddComponent<engine::AudioSource>();
  source->outputAudioMixerGroup = std::move(output);
  process.source = source;
  process.clipList = std::move(clips);
  process.StartSoundProcess();
  return process;
}

void OnClickSoundPlay::PlaySound() {
  if (!sound) return;
  if (playOnce) {
    const std::string key = engine::SceneManager::GetActiveScene().name() + gameObject().name();
    if (engine::Prefs::GetInt(key) == 1) return;
    // Set only after the clip check above, so an object without a clip does not use up its single
    // play.
    engine::Prefs::SetInt(key, 1);
  }
  PlayOneShotSound(
      {.clip = sound, .volume = volume, .output = SoundOutput::EffectsGroup(), .lifetime = kSoundLifetime});
}

void AudioTimeChange::Start() {
  if (engine::AudioSource* audio = src.get()) audio->SetTime(kStartTime);
}
