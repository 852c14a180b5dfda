#include "foundation/blocks/item_react_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/sound_output.h"

void OnItemReactSoundPlay::Start() {
  ItemReactSource::Subscribe(gameObject(), [self = engine::Ref<OnItemReactSoundPlay>(this)] {
    if (OnItemReactSoundPlay* sound = self.get()) sound->PlaySound();
  });
}

void OnItemReactSoundPlay::PlaySound() {
  if (sounds.empty()) return;
  engine::GameObject* object = engine::GameObject::Create();
  auto* process = object->AddComponent<SoundProcess>();
  auto* source = object->AddComponent<engine::AudioSource>();
  source->outputAudioMixerGroup = SoundOutput::EffectsGroup();
  process->source = source;
  process->clipList = sounds;
  process->StartSoundProcess();
}
