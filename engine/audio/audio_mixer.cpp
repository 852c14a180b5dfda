/*
 * Turns mixer JSON into a flat depth-first vector of groups linked by parent pointers, plus a list
 * that maps exposed names to groups. FromJson runs the Loader over the groups first and the
 * exposed parameters second, because the latter are resolved by looking up groups that must
 * already exist. After that SetFloat changes just a group's atomic volume, and EffectiveGain walks
 * up the parent chain to combine volumes. Group pointers handed out share ownership of the whole
 * mixer, so the parent chain stays valid while a caller holds one.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Bounds the recursion of Loader::Group. Roots are depth 0, so depths 0 to 31 are accepted and a
// group at depth 32 is dropped with its subtree.
constexpr int kMaxDepth = 32;

float ClampDecibel(float decibel) {
  return std::clamp(decibel, AudioMixer::kMinDecibel, AudioMixer::kMaxDecibel);
}

}  // namespace

// Reads the JSON tree into a mixer, logging each broken entry and going on without it.
class AudioMixer::Loader {
 public:
  explicit Loader(AudioMixer& mixer) : mixer_(mixer) {}

  void Error(std::string_view what) const {
    Debug::LogError(fmt::format("AUDIO: mixer {}: {}", mixer_.name(), what));
  }

  // A group that fails a check returns before its children are visited, so the whole subtree goes
  // with it, while its siblings still load. A bad volume is milder: it is logged and the group
  // stays at 0 dB.
  void Group(const nlohmann::json& entry, const AudioMixerGroup* parent, int depth) {
    std::string where = parent ? fmt::format("a group under '{}'", parent->path()) : "a root group";
    if (depth >= kMaxDepth) return Error(fmt::format("{} nests deeper than {} levels", where, kMaxDepth));
    if (!entry.is_object()) return Error(fmt::format("{} is not an object", where));
    auto name = entry.find("name");
    // The slash separates path segments. A root named "a/b" would have the same path as a child
    // "b" of "a", and Lookup could not tell them apart.
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty() ||
        name->get<std::string>().find('/') != std::string::npos)
      return Error(fmt::format("{} needs a \"name\" without '/'", where));
    std::string path = parent ? parent->path() + "/" + name->get<std::string>() : name->get<std::string>();
    float volume = 0.f;
    if (auto v = entry.find("volume"); v != entry.end()) {
      if (std::optional<float> dB = JsonGet<float>(*v))
        volume = ClampDecibel(*dB);
      else
        Error(fmt::format("group '{}': \"volume\" must be a number of dB", path));
    }
    // The group constructor is private, which std::make_unique cannot reach, hence the plain new.
    // Adding the group before its children gives the depth-first order that Lookup and
    // FindMatchingGroups rely on.
    mixer_.groups_.push_back(std::unique_ptr<AudioMixerGroup>(
        new AudioMixerGroup(name->get<std::string>(), path, parent, volume)));
    // This points at the heap object, not at the vector slot, so it stays valid when groups_ grows
    // during the recursion below.
    const AudioMixerGroup* self = mixer_.groups_.back().get();
    auto children = entry.find("children");
    if (children == entry.end()) return;
    if (!children->is_array()) return Error(fmt::format("group '{}': \"children\" must be a list", path));
    for (const nlohmann::json& child : *children) Group(child, self, depth + 1);
  }

  void Exposed(const nlohmann::json& entry) {
    // The contains checks must come before the subscripts, because operator[] on a const JSON
    // object requires the key to exist.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
      return Error("an exposed parameter needs a \"name\"");
    std::string name = entry["name"].get<std::string>();
    if (!entry.contains("group") || !entry["group"].is_string())
      return Error(fmt::format("exposed parameter '{}' needs a \"group\"", name));
    std::string group = entry["group"].get<std::string>();
    if (entry.contains("param") && entry["param"] != "volume")
      return Error(fmt::format("exposed parameter '{}': only \"volume\" can be exposed", name));
    // The first definition of a name wins; a later duplicate is logged and dropped.
    for (const auto& [existing, target] : mixer_.exposed_)
      if (existing == name) return Error(fmt::format("exposed parameter '{}' is defined twice", name));
    AudioMixerGroup* match = mixer_.Lookup(group);
    if (!match) return Error(fmt::format("exposed parameter '{}' names missing group '{}'", name, group));
    mixer_.exposed_.emplace_back(std::move(name), match);
  }

 private:
  AudioMixer& mixer_;
};

AudioMixerGroup::AudioMixerGroup(std::string name, std::string path, const AudioMixerGroup* parent,
                                 float volume)
    : name_(std::move(name)), path_(std::move(path)), parent_(parent), volume_(volume) {}

float AudioMixerGroup::EffectiveGain() const {
  float gain = 1.f;
  for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= AudioMixer::DecibelToLinear(g->volume());
  return gain;
}

AudioMixer::AudioMixer(Key, std::string name) { SetIdentity(std::move(name), {}); }

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string_view json, std::string name) {
  // Built before parsing so that the Loader can put the mixer's name in its messages; a failed
  // load releases it on return.
  auto mixer = std::make_shared<AudioMixer>(Key(), std::move(name));
  Loader loader(*mixer);
  JsonResult read = ParseJson(json);
  if (!read.ok()) {
    loader.Error("not valid JSON (" + read.error + ")");
    return nullptr;
  }
  const nlohmann::json& root = read.value;
  if (!root.is_object()) {
    loader.Error("not a JSON object");
    return nullptr;
  }
  auto groups = root.find("groups");
  if (groups == root.end() || !groups->is_array()) {
    loader.Error("\"groups\" must be a list");
    return nullptr;
  }
  for (const nlohmann::json& group : *groups) loader.Group(group, nullptr, 0);
  // Reached also when each listed group was rejected, so a returned mixer has at least one group.
  if (mixer->groups_.empty()) {
    loader.Error("has no groups");
    return nullptr;
  }
  if (auto exposed = root.find("exposed"); exposed != root.end()) {
    if (exposed->is_array())
      for (const nlohmann::json& entry : *exposed) loader.Exposed(entry);
    else
      loader.Error("\"exposed\" must be a list");
  }
  return mixer;
}

float AudioMixer::LinearToDecibel(float volume) {
  // std::clamp lets NaN through, so it is turned into silence first. For scale, 0.5 gives about -6
  // dB.
  if (std::isnan(volume)) volume = 0.f;
  return 20.f * std::log10(std::clamp(volume, 0.0001f, 1.f));
}

float AudioMixer::DecibelToLinear(float decibel) { return std::pow(10.f, decibel / 20.f); }

bool AudioMixer::SetFloat(std::string_view name, float decibel) {
  for (auto& [exposed, group] : exposed_) {
    if (exposed != name) continue;
    // NaN would survive the clamp and spoil the gain of the group and its descendants. Infinities
    // are refused as well, and the old volume stays.
    if (!std::isfinite(decibel)) {
      Debug::LogError(fmt::format("AUDIO: mixer {}: parameter '{}' set to {}", this->name(), name, decibel));
      return false;
    }
    // Relaxed order is enough because the volume is a lone value and no other data is published
    // through it.
    group->volume_.store(ClampDecibel(decibel), std::memory_order_relaxed);
    return true;
  }
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibel) const {
  for (const auto& [exposed, group] : exposed_) {
    if (exposed != name) continue;
    // Gives the stored, clamped value: after SetFloat with 30 this reads 20.
    decibel = group->volume();
    return true;
  }
  return false;
}

std::vector<std::shared_ptr<const AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
  std::vector<std::shared_ptr<const AudioMixerGroup>> found;
  // Needs a mixer owned by a shared_ptr, which FromJson ensures. Each result below uses the
  // aliasing constructor: it points at the group but counts references on the mixer.
  std::shared_ptr<const AudioMixer> self = shared_from_this();
  for (const auto& group : groups_)
    if (group->path().find(subPath) != std::string::npos) found.emplace_back(self, group.get());
  return found;
}

// Path and name are tested together on each group, so order decides, not the better match. If
// "Master/snd" precedes a root "snd", looking up "snd" returns "Master/snd".
AudioMixerGroup* AudioMixer::Lookup(std::string_view nameOrPath) const {
  for (const auto& group : groups_)
    if (group->path() == nameOrPath || group->name_ == nameOrPath) return group.get();
  return nullptr;
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) const {
  const AudioMixerGroup* group = Lookup(nameOrPath);
  if (!group) return nullptr;
  return std::shared_ptr<const AudioMixerGroup>(shared_from_this(), group);
}

}  // namespace engine
