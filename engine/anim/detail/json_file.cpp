#include "engine/anim/detail/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine::detail {

nlohmann::json ReadAnimJson(const std::filesystem::path& file, const std::string& what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError("ANIM: " + what + ": cannot read the file");
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError("ANIM: " + what + ": not valid JSON (" + e.what() + ")");
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}

}  // namespace engine::detail
