#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/blocks/sound_output.h"
#include "foundation/blocks/timed_blocks.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "foundation/utils/plon_utils.h"

void PlonUtils::LoadNextSceneByOrder() {
  const SceneShortcuts::Loader& loader = SceneShortcuts::GetLoader();
  if (!ENGINE_ASSERT(loader, "PlonUtils::LoadNextSceneByOrder: no scene loader is set")) return;
  loader("Intro", 0.f);
}

engine::AudioSource* PlonUtils::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                          bool selfDestroy) {
  if (!clip) return nullptr;
  engine::GameObject* object = engine::GameObject::Create("Sound_" + clip->name());
  auto* source = object->AddComponent<engine::AudioSource>();
  // Without the settings' mixer the sound bypasses it rather than failing.
  source->outputAudioMixerGroup = SoundOutput::EffectsGroup();
  source->clip = clip;
  source->volume = volume;
  source->loop = false;
  source->Play();
  if (selfDestroy) object->AddComponent<DestroyAfterTime>()->Init(clip->length());
  return source;
}
