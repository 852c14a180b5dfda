/*
 * Turns the sound configuration into SoundItem records and maps sound types to their names and
 * back. Load fills in the text and number fields; the clip is fetched separately by LoadAudioClip.
 */
#include "services/sound/sound_item.h"

#include "services/sound/sound_type.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/resources.h"

namespace Quor_common::SoundsService {

namespace {

// Indexed by the enum's numeric value, so the order must match SoundType. SoundSettings stores
// these names as keys, so a switch saved under a renamed one is ignored.
constexpr std::string_view kNames[] = {"Sfx", "Music", "Voice", "Common"};

}  // namespace

std::string_view NameOf(SoundType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kNames) ? kNames[i] : std::string_view("Unknown");
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<SoundType>(i);
  return std::nullopt;
}

void SoundItem::LoadAudioClip() { AudioClip = engine::Resources::Load<engine::AudioClip>("Sounds/" + FilePath); }

std::vector<SoundItem> SoundConfigManager::Load() {
  std::vector<SoundItem> items;
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(CFG_FILE_PATH);
  if (!text) return items;
  const nlohmann::json doc = nlohmann::json::parse(text->text(), nullptr, false);
  if (!doc.is_array()) return items;
  // value() throws when an entry is no object or a present key has the wrong type, such as a text
  // Volume. One such entry discards the whole list.
  try {
    for (const nlohmann::json& entry : doc) {
      SoundItem item;
      item.Id = entry.value("Id", std::string());
      item.Volume = entry.value("Volume", 1.f);
      item.FilePath = entry.value("FilePath", std::string());
      items.push_back(std::move(item));
    }
  } catch (const nlohmann::json::exception&) {
    return {};
  }
  return items;
}

}  // namespace Quor_common::SoundsService
