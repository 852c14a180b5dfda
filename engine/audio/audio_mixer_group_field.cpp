/*
 * Resolves a scene reference to a mixer group in two steps: load the mixer through the context's
 * resources, then look up the group in it.
 */
#include "engine/audio/audio_mixer_group_field.h"

#include "engine/core/resources.h"

namespace engine {

void FieldTraits<std::shared_ptr<const AudioMixerGroup>>::Read(const nlohmann::json& j,
                                                                std::shared_ptr<const AudioMixerGroup>& out,
                                                                LoadContext& ctx) {
  // Cleared first, so each early return leaves the field empty rather than holding an earlier
  // group.
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_object() || !j.contains("mixer") || !j["mixer"].is_string() || !j.contains("group") ||
      !j["group"].is_string()) {
    ctx.Error("expected {\"mixer\": resource path, \"group\": group name} or null");
    return;
  }
  const std::string& path = j["mixer"].get_ref<const std::string&>();
  const std::string& group = j["group"].get_ref<const std::string&>();
  // The cast has no runtime check; it relies on the loader registered for AudioMixer producing
  // that type. A context without resources ends in the same error as a missing mixer.
  auto mixer = ctx.resources() ? std::static_pointer_cast<AudioMixer>(ctx.resources()->Load(typeid(AudioMixer), path))
                               : nullptr;
  if (!mixer) {
    ctx.Error("missing mixer '" + path + "'");
    return;
  }
  out = mixer->FindGroup(group);
  if (!out) ctx.Error("mixer '" + path + "' has no group '" + group + "'");
}

}  // namespace engine
