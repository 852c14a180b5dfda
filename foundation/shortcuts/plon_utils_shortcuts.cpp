/*
 * Joins the toolbox to two outside services: scene changes go to the callback held by
 * SceneShortcuts, sounds to PlayOneShotSound.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "foundation/blocks/one_shot_sound.h"
#include "foundation/blocks/sound_output.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "foundation/utils/plon_utils.h"

void PlonUtils::LoadNextSceneByOrder() {
  const SceneShortcuts::Loader& loader = SceneShortcuts::GetLoader();
  // Calling an empty std::function throws, so an unset loader ends here with a logged message
  // instead.
  if (!ENGINE_ASSERT(loader, "PlonUtils::LoadNextSceneByOrder: no scene loader is set")) return;
  loader("Intro", 0.f);
}

engine::AudioSource* PlonUtils::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                          bool selfDestroy) {
  // Must come first, because the clip's name and length are read below.
  if (!clip) return nullptr;
  // Without the settings' mixer the sound bypasses it rather than failing.
  return &PlayOneShotSound({.name = "Sound_" + clip->name(),
                            .clip = clip,
                            .volume = volume,
                            .output = SoundOutput::EffectsGroup(),
                            .lifetime = selfDestroy ? std::optional<float>(clip->length()) : std::nullopt});
}
