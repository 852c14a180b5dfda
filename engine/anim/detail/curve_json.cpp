/*
 * Builds a curve from parsed JSON in a local object and hands it to the caller only after each
 * part has passed. Key faults are reported by index, wrap faults by name, and reading ends at the
 * first one. The scene-field reader passes that message on to its load context.
 */
#include "engine/anim/detail/curve_json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine::detail {

namespace {

bool ReadTangent(const nlohmann::json& j, float& out) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  // JSON numbers cannot be infinite, so a step is written as one of these two strings.
  if (j == "Infinity" || j == "-Infinity") {
    out = (j == "Infinity" ? 1.f : -1.f) * std::numeric_limits<float>::infinity();
    return true;
  }
  return false;
}

bool ReadKey(const nlohmann::json& j, Keyframe& key) {
  // The size test comes before the element reads, since indexing a const JSON array past its end
  // is undefined.
  if (!j.is_array() || (j.size() != 2 && j.size() != 4) || !j[0].is_number() || !j[1].is_number()) return false;
  key.time = j[0].get<float>();
  key.value = j[1].get<float>();
  if (j.size() == 2) return true;
  return ReadTangent(j[2], key.inTangent) && ReadTangent(j[3], key.outTangent);
}

bool ReadWrap(const nlohmann::json& j, const char* name, WrapMode& out, std::string& error) {
  // A value that is not a string becomes no mode here, because get would throw on it.
  std::optional<WrapMode> mode = j.is_string() ? ParseWrapMode(j.get<std::string>()) : std::nullopt;
  if (!mode) {
    error = std::string(name) + ": unknown wrap mode " + j.dump();
    return false;
  }
  out = *mode;
  return true;
}

}  // namespace

bool ReadCurveJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
  if (!j.is_object() || !j.contains("keys") || !j["keys"].is_array()) {
    error = "a curve needs {\"keys\": [[time, value, inTangent, outTangent], ...]}";
    return false;
  }
  std::vector<Keyframe> keys;
  const nlohmann::json& list = j["keys"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    Keyframe key;
    if (!ReadKey(list[i], key)) {
      error = "keys[" + std::to_string(i) + "]: expected [time, value] or [time, value, inTangent, outTangent]";
      return false;
    }
    keys.push_back(key);
  }
  AnimationCurve curve(std::move(keys));
  for (const auto& [name, value] : j.items()) {
    if (name == "keys") continue;
    if (name == "preWrap") {
      if (!ReadWrap(value, "preWrap", curve.preWrapMode, error)) return false;
    } else if (name == "postWrap") {
      if (!ReadWrap(value, "postWrap", curve.postWrapMode, error)) return false;
    } else {
      error = "unknown curve key '" + name + "'";
      return false;
    }
  }
  // Reached only when nothing failed, so a bad wrap mode after good keys still leaves the old
  // curve in place.
  out = std::move(curve);
  return true;
}

}  // namespace engine::detail

namespace engine {

void FieldTraits<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx) {
  std::string error;
  if (!detail::ReadCurveJson(j, out, error)) ctx.Error(error);
}

}  // namespace engine
