/*
 * Builds an AnimationClip from JSON. LoadAnimationClipFile gets the parsed document and passes it
 * to AnimationClipFromJson, which creates and names the clip, then runs a ClipReader over it
 * inside CatchJsonErrors. The reader walks the top-level keys and writes straight into the clip;
 * both kinds of curve take their target from ReadBinding and then read their keys in their own
 * way. A malformed entry costs only itself, while a JSON exception costs the whole clip.
 */
#include "engine/anim/animation_clip_load.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/detail/curve_json.h"
#include "engine/anim/detail/json_file.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine {

namespace {

using nlohmann::json;

class ClipReader {
 public:
  ClipReader(AnimationClip& clip, const std::string& path) : clip_(clip), where_("ANIM: clip " + path + ": ") {}

  void Read(const json& doc) {
    for (const auto& [key, value] : doc.items()) {
      if (key == "length") {
        if (ReadNumber(value, key, 0)) {
          clip_.SetLength(value.get<float>());
          // Set only for a length that passed the check, so a rejected length leaves ReadEvent
          // without an upper bound.
          explicitLength_ = true;
        }
      } else if (key == "frameRate") {
        if (ReadNumber(value, key, 1e-3f)) clip_.SetFrameRate(value.get<float>());
      } else if (key == "wrapMode") {
        ReadWrap(value);
      } else if (key == "curves") {
        ForEach(value, key, [&](const json& e, const std::string& at) { ReadCurve(e, at); });
      } else if (key == "discreteCurves") {
        ForEach(value, key, [&](const json& e, const std::string& at) { ReadDiscrete(e, at); });
      } else if (key != "events") {
        // "events" is exempt above because it is handled after the loop; without that test it
        // would be reported as unknown.
        Error("unknown key '" + key + "'");
      }
    }
    // Events last, so an explicit length is known when they are checked.
    if (doc.contains("events"))
      ForEach(doc["events"], "events", [&](const json& e, const std::string& at) { ReadEvent(e, at); });
  }

 private:
  void Error(const std::string& message) const { Debug::LogError(where_ + message); }

  bool ReadNumber(const json& j, const std::string& key, float min) const {
    // A value that is no number and one below the minimum end in the same message; the minimum
    // itself is accepted.
    if (auto v = JsonGet<float>(j); v && *v >= min) return true;
    Error(key + ": expected a number of at least " + json(min).dump());
    return false;
  }

  void ReadWrap(const json& j) {
    // The type is tested first because get<std::string> throws on anything else, and that would
    // lose the whole clip instead of this one setting.
    std::optional<WrapMode> mode = j.is_string() ? ParseWrapMode(j.get<std::string>()) : std::nullopt;
    if (mode)
      clip_.SetWrapMode(*mode);
    else
      Error("wrapMode: unknown wrap mode " + j.dump());
  }

  template <class Fn>
  void ForEach(const json& list, const std::string& key, Fn read) {
    if (!list.is_array()) {
      Error(key + ": expected a list");
      return;
    }
    // Entries are labelled by key and index, so the third curve is reported as "curves[2]".
    for (std::size_t i = 0; i < list.size(); ++i) read(list[i], key + "[" + std::to_string(i) + "]");
  }

  // path, type and property of a curve entry; false (logged) when malformed.
  bool ReadBinding(const json& e, const std::string& at, std::initializer_list<const char*> extra, CurveBinding& out) {
    // Each contains test must stand before its lookup: operator[] on a const json object has
    // undefined behaviour when the key is missing.
    if (!e.is_object() || !e.contains("type") || !e["type"].is_string() || !e.contains("property") ||
        !e["property"].is_string() || (e.contains("path") && !e["path"].is_string())) {
      Error(at + ": a curve needs \"type\" and \"property\" (and an optional \"path\") as strings; skipped");
      return false;
    }
    // One unknown key rejects the entry, so a misspelled "path" cannot quietly bind the curve as
    // if no path had been given.
    for (const auto& [key, value] : e.items()) {
      bool known = key == "path" || key == "type" || key == "property";
      for (const char* k : extra) known = known || key == k;
      if (!known) {
        Error(at + ": unknown key '" + key + "'; skipped");
        return false;
      }
    }
    out = CurveBinding{e.value("path", std::string()), e["type"].get<std::string>(), e["property"].get<std::string>()};
    return true;
  }

  void ReadCurve(const json& e, const std::string& at) {
    CurveBinding binding;
    if (!ReadBinding(e, at, {"curve"}, binding)) return;
    AnimationCurve curve;
    std::string error;
    if (!e.contains("curve") || !detail::ReadCurveJson(e["curve"], curve, error)) {
      // When the key is missing, || stops before ReadCurveJson runs, error stays empty and the
      // fixed text is used.
      Error(at + ": " + (error.empty() ? "missing \"curve\"" : error) + "; skipped");
      return;
    }
    clip_.SetCurve(binding, std::move(curve));
  }

  // [[time, bool or number], ...] becomes a step curve; [[time, "text"], ...] a string curve.
  void ReadDiscrete(const json& e, const std::string& at) {
    CurveBinding binding;
    if (!ReadBinding(e, at, {"keys"}, binding)) return;
    // A missing list becomes a null value, which the is_array tests below turn into an error.
    const json keys = e.value("keys", json());
    // The first key fixes the kind for the list: [[0, "a"], [1, 2]] counts as text, so its second
    // key fails and the curve is dropped. A malformed first key leaves this false and fails in the
    // loop.
    bool text = keys.is_array() && !keys.empty() && keys[0].is_array() && keys[0].size() == 2 && keys[0][1].is_string();
    std::vector<Keyframe> steps;
    std::vector<StringKey> strings;
    // is_array belongs in the condition because size() is 1 for a plain number or string, which
    // cannot be indexed.
    for (std::size_t i = 0; keys.is_array() && i < keys.size(); ++i) {
      const json& k = keys[i];
      bool ok = k.is_array() && k.size() == 2 && k[0].is_number() &&
                (text ? k[1].is_string() : (k[1].is_boolean() || k[1].is_number()));
      if (!ok) {
        Error(at + ".keys[" + std::to_string(i) + "]: expected [time, value] with values of one kind; curve skipped");
        return;
      }
      float time = k[0].get<float>();
      if (text) {
        strings.push_back({time, k[1].get<std::string>()});
      } else {
        // Infinite slopes make AnimationCurve hold the left key instead of blending. With [[0,
        // true], [0.5, false]] the curve gives 1 before 0.5 and 0 from 0.5 on.
        constexpr float step = std::numeric_limits<float>::infinity();
        float value = k[1].is_boolean() ? (k[1].get<bool>() ? 1.f : 0.f) : k[1].get<float>();
        steps.push_back({time, value, step, step});
      }
    }
    // Checked after the loop, which does nothing for an empty list or a value that is no list.
    if (!keys.is_array() || keys.empty()) {
      Error(at + ": expected \"keys\": [[time, value], ...]; skipped");
      return;
    }
    if (text)
      clip_.SetStringCurve(binding, std::move(strings));
    else
      clip_.SetCurve(binding, AnimationCurve(std::move(steps)));
  }

  void ReadEvent(const json& e, const std::string& at) {
    if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
        !e["function"].is_string()) {
      Error(at + ": an event needs \"time\" and \"function\"; skipped");
      return;
    }
    AnimationEvent event;
    event.time = e["time"].get<float>();
    event.function = e["function"].get<std::string>();
    for (const auto& [key, value] : e.items()) {
      if (key == "time" || key == "function") continue;
      // Stays false for an unknown key as well as for a known key of the wrong type, such as 1.5
      // for intParameter. Either one drops the whole event, since nothing reaches the clip before
      // AddEvent.
      bool ok = false;
      if (key == "stringParameter" && value.is_string()) {
        event.stringParameter = value.get<std::string>();
        ok = true;
      } else if (key == "floatParameter" && value.is_number()) {
        event.floatParameter = value.get<float>();
        ok = true;
      } else if (key == "intParameter" && value.is_number_integer()) {
        event.intParameter = value.get<int>();
        ok = true;
      } else if (key == "requireReceiver" && value.is_boolean()) {
        event.requireReceiver = value.get<bool>();
        ok = true;
      }
      if (!ok) {
        Error(at + ": unknown key or wrong value '" + key + "': " + value.dump() + "; skipped");
        return;
      }
    }
    // Both ends are allowed: with an explicit length of 1, an event at 1 is kept and one at 1.01
    // is skipped. Without an explicit length only negative times are refused.
    if (event.time < 0 || (explicitLength_ && event.time > clip_.length())) {
      Error(at + ": time " + json(event.time).dump() + " lies outside the clip (0 to " + json(clip_.length()).dump() +
            " s); skipped");
      return;
    }
    clip_.AddEvent(std::move(event));
  }

  AnimationClip& clip_;
  std::string where_;
  bool explicitLength_ = false;
};

}  // namespace

// Null is returned for a document that is no object, and also when reading throws a JSON error;
// the partly filled clip is then discarded.
std::shared_ptr<AnimationClip> AnimationClipFromJson(const json& doc, const std::string& path) {
  if (!doc.is_object()) {
    Debug::LogError("ANIM: clip " + path + ": expected a JSON object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  // The name keeps its extensions: "anims/walk.anim.json" is named "walk.anim.json".
  clip->SetIdentity(std::filesystem::path(path).filename().string(), path);
  std::string error;
  if (!CatchJsonErrors([&] { ClipReader(*clip, path).Read(doc); }, error)) {
    Debug::LogError("ANIM: clip " + path + ": unreadable (" + error + ")");
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::filesystem::path& file, const std::string& path) {
  json doc = detail::ReadAnimJson(file, "clip " + path);
  // A discarded value is the JSON library's mark for a failed parse. Passed on, it would fail the
  // object check and add a second message.
  if (doc.is_discarded()) return nullptr;
  return AnimationClipFromJson(doc, path);
}

}  // namespace engine
