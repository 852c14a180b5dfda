/*
 * Turns a failed read into a logged error and a discarded value, which the caller has to test for
 * before using the result.
 */
#include "engine/anim/detail/json_file.h"

#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine::detail {

nlohmann::json ReadAnimJson(const std::filesystem::path& file, const std::string& what) {
  JsonResult read = ReadJsonFile(file);
  if (read.ok()) return std::move(read.value);
  Debug::LogError("ANIM: " + what + ": not valid JSON (" + read.error + ")");
  return nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace engine::detail
