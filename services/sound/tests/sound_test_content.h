// Test content of the framework's sound service: a temporary content root with
// "Sounds/SoundCfg" and silent-but-playing WAV tones, and a service made on a new object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "services/register_services.h"
#include "services/sound/sound_service.h"

namespace sound_test {

// A mono 16-bit WAV of `seconds` at 8 kHz.
inline std::string Wav(float seconds) {
  const std::uint32_t rate = 8000, frames = static_cast<std::uint32_t>(seconds * rate), bytes = frames * 2;
  std::string out;
  auto u32 = [&out](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  auto u16 = [&out](std::uint16_t v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>(v >> 8); };
  out += "RIFF";
  u32(36 + bytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 16) < 8 ? 1000 : -1000));
  return out;
}

// "click" 0.5 s at volume 1, "theme" and "theme2" 2 s at 0.5, "quiet" at volume 0, "broken"
// naming no file.
struct SoundContent {
  engine::testing::TempDir dir{"sound-service"};
  SoundContent() {
    dir.Write("Resources/Sounds/SoundCfg.json",
              R"([{"Id":"click","Volume":1,"FilePath":"click"},{"Id":"ui-click","Volume":1,"FilePath":"click"},)"
              R"({"Id":"theme","Volume":0.5,"FilePath":"theme"},{"Id":"theme2","Volume":0.5,"FilePath":"theme"},)"
              R"({"Id":"theme3","Volume":0.5,"FilePath":"theme"},{"Id":"quiet","Volume":0,"FilePath":"click"},)"
              R"({"Id":"broken","Volume":1,"FilePath":"missing"}])");
    dir.Write("Resources/Sounds/click.wav", Wav(0.5f));
    dir.Write("Resources/Sounds/theme.wav", Wav(2.f));
  }
};

inline engine::testing::TestWorldOptions Options(const SoundContent& content) {
  return {.contentRoot = content.dir.path(),
          .registerTypes = RegisterServicesComponents,
          .install = [](engine::Context& c) {
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallTweens(c);
          }};
}

inline QuorSubmodules::QuorCommon::Sounds::SoundService* MakeService(engine::testing::TestWorld& world) {
  engine::GameObject* object = world.CreateObject("SoundService");
  object->SetActive(false);
  auto* service = object->AddComponent<QuorSubmodules::QuorCommon::Sounds::SoundService>();
  service->Construct(nullptr);
  object->SetActive(true);
  return service;
}

}  // namespace sound_test
