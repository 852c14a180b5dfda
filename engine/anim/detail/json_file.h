// Reads and parses a JSON file of the animation module (see ReadJsonFile); failures are logged as
// "ANIM: <what>: not valid JSON (<error>)" and give a discarded value. Shown by
// animation_clip_test.cpp.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::detail {

nlohmann::json ReadAnimJson(const std::filesystem::path& file, const std::string& what);

}  // namespace engine::detail
