/*
 * Ties the resource cache to the audio asset types. RegisterAudioLoaders files one loader function
 * per asset type under its extensions, and each loader turns a candidate file into an asset or a
 * null pointer.
 */
#include "engine/audio/audio_loaders.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMixerExtension = ".mixer.json";

// The error_code overload does not throw, so a path that cannot be queried counts as missing, as
// does a directory.
bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

std::shared_ptr<Asset> LoadClip(const fs::path& file, const std::string& path) {
  if (!Exists(file)) return nullptr;
  return AudioClip::FromFile(file.string(), fmt::format("Resources/{}{}", path, file.extension().string()));
}

std::shared_ptr<Asset> LoadMixer(const fs::path& file, const std::string& path) {
  if (!Exists(file)) return nullptr;
  // For "a.mixer.json" file.extension() yields just ".json", so the constant supplies the whole
  // suffix shown in messages.
  std::string where = fmt::format("Resources/{}{}", path, kMixerExtension);
  std::string text, error;
  if (!ReadRegularFile(file, kMaxDataFileBytes, text, error)) {
    Debug::LogError(fmt::format("AUDIO: cannot read {} ({})", where, error));
    return nullptr;
  }
  return AudioMixer::FromJson(text, where);
}

}  // namespace

void RegisterAudioLoaders(ResourceCache& resources) {
  resources.RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, &LoadClip);
  resources.RegisterLoader(typeid(AudioMixer), {kMixerExtension}, &LoadMixer);
}

}  // namespace engine
