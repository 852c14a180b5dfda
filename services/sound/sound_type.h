// SoundType: the kinds of sound the framework's player switches on and off, stored in one byte;
// the names are the keys of the stored switches. Shown by tests/sound_service_test.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quor_common::SoundsService {

enum class SoundType : std::uint8_t { Sfx = 0, Music = 1, Voice = 2, Common = 3 };

inline constexpr std::array<SoundType, 4> kAllSoundTypes{SoundType::Sfx, SoundType::Music, SoundType::Voice,
                                                         SoundType::Common};

std::string_view NameOf(SoundType type);
std::optional<SoundType> SoundTypeFromName(std::string_view name);

}  // namespace Quor_common::SoundsService
