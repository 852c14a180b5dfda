#include "services/settings/mixer_opt_listener.h"

#include "engine/core/log.h"

std::shared_ptr<const engine::AudioMixerGroup> MixerOptListener::EffectsGroup() {
  MixerOptListener* listener = inst.get();
  if (!listener || !listener->soundsMixer) return nullptr;
  auto groups = listener->soundsMixer->FindMatchingGroups("snd");
  if (groups.empty()) {
    engine::Debug::LogWarning("SOUND: mixer " + listener->soundsMixer->name() + " has no group \"snd\"");
    return nullptr;
  }
  return groups.front();
}
