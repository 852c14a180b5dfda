/*
 * Creates an object with its own audio source, sets the source up and then starts it. The returned
 * reference is valid only while that object lives.
 */
#include "foundation/blocks/one_shot_sound.h"

#include "engine/core/game_object.h"
#include "foundation/blocks/timed_blocks.h"

engine::AudioSource& PlayOneShotSound(const OneShotSound& sound) {
  engine::GameObject* object = engine::GameObject::Create(sound.name);
  auto& source = *object->AddComponent<engine::AudioSource>();
  source.outputAudioMixerGroup = sound.output;
  source.clip = sound.clip;
  source.volume = sound.volume;
  source.loop = false;
  source.Play();
  // This tests presence, not value: a lifetime of 0 still adds the timer.
  if (sound.lifetime) object->AddComponent<DestroyAfterTime>()->Init(*sound.lifetime);
  return source;
}
