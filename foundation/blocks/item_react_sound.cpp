/*
 * Start subscribes to the object's item-use trigger through the slot, and each reaction plays the
 * clip list on a newly created object.
 */
#include "foundation/blocks/item_react_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/sound_output.h"

void OnItemReactSoundPlay::Start() {
  // The handler may outlive this component, so it holds a Ref and does nothing once that reads
  // null.
  ItemReactSource::Subscribe(gameObject(), [self = engine::Ref<OnItemReactSoundPlay>(this)] {
    if (OnItemReactSoundPlay* sound = self.get()) sound->PlaySound();
  });
}

void OnItemReactSoundPlay::PlaySound() {
  if (sounds.empty()) return;
  SoundProcess::PlayOnce(*engine::GameObject::Create(), sounds, SoundOutput::EffectsGroup());
}
