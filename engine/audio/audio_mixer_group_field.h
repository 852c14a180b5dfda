// Scene data of a mixer group field: {"mixer": "Path/To/Mixer", "group": "snd"} names a group
// (by name or path) of a mixer asset loaded from Resources; null is no group. A missing mixer,
// an unknown group or another shape is a load error naming the field, and leaves it empty.
// Shown by tests/audio_resources_test.cpp.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/core/reflect/field_traits.h"

namespace engine {

template <>
struct FieldTraits<std::shared_ptr<const AudioMixerGroup>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<const AudioMixerGroup>& out, LoadContext& ctx);
  static void Copy(const std::shared_ptr<const AudioMixerGroup>& src, std::shared_ptr<const AudioMixerGroup>& dst,
                   CopyContext&) {
    dst = src;
  }
};

}  // namespace engine
