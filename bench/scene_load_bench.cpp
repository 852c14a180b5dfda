// Loading and activating a generated scene file of 2,000 objects (each with a transform and a
// registered behaviour with value, vector and reference fields) against the same done by hand:
// the file parsed with nlohmann-json, plain objects built from it with their references
// resolved, enabled and listed, and the previous load's objects freed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace {

namespace fs = std::filesystem;

// Writes one generated scene to a temporary content folder, then loads it repeatedly, through the
// engine's scene loader or through a small hand-written one. The hand-written loader builds the
// object tree, resolves references by id and then enables everything, in that order. Both sides
// replace the previous load inside the timed iteration, so freeing old objects is part of the
// cost. The two constants fix the size: 200 * (9 + 1) = 2,000 objects.
constexpr int kRoots = 200;
constexpr int kChildrenPerRoot = 9;

// Holds data only, so the benchmark measures filling its fields rather than running behaviour
// code. Field names reach the loader through the registration in BM_SceneLoad.
class Spinner : public engine::Behaviour {
 public:
  float speed = 1.f;  // degrees per second
  int count = 0;
  std::string label;
  engine::Vector3 axis = engine::Vector3::up();
  engine::Ref<engine::GameObject> pivot;
};

// The scene: kRoots roots with kChildrenPerRoot children each; every child points at its root.
std::string SceneText() {
  nlohmann::json objects = nlohmann::json::array();
  int id = 1;
  for (int r = 0; r < kRoots; ++r) {
    // A root takes its id before its children so that they can refer to it: the first root is 1
    // with children 2 to 10, and the second root is 11.
    int rootId = id++;
    nlohmann::json children = nlohmann::json::array();
    for (int c = 0; c < kChildrenPerRoot; ++c) {
      // In these nested braces, a list made up of pairs that start with a string becomes a JSON
      // object and other lists become arrays; the extra braces around the component make an array
      // of one. Child 3 gets position (3, 0.5, 0), a 30 degree turn about z and speed 4.5.
      children.push_back({{"id", id++},
                          {"name", "Child" + std::to_string(c)},
                          {"transform", {{"position", {c, 0.5, 0}}, {"rotation", {0, 0, c * 10}}, {"scale", {1, 1, 1}}}},
                          {"components",
                           {{{"type", "Spinner"},
                             {"fields", {{"speed", c * 1.5}, {"count", c}, {"label", "spin"}, {"axis", {0, 0, 1}},
                                         {"pivot", rootId}}}}}}});
    }
    // Roots leave out rotation, scale, pivot and several fields, so loading them also exercises
    // the default values.
    objects.push_back({{"id", rootId},
                       {"name", "Root" + std::to_string(r)},
                       {"tag", "Prop"},
                       {"transform", {{"position", {r, 0, 0}}}},
                       {"components", {{{"type", "Spinner"}, {"fields", {{"label", "root"}}}}}},
                       {"children", children}});
  }
  return nlohmann::json{{"objects", objects}}.dump(1);
}

// Owns a temporary content tree and deletes it on destruction. Each benchmark builds its own, with
// identical text because the generator has no random input.
class ContentFolder {
 public:
  ContentFolder() {
    std::string pattern = (fs::temp_directory_path() / "scene-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    fs::create_directories(path_ / "Scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it. The name Big matches the scene file written next and becomes build
    // index 0.
    std::ofstream(path_ / "build.json") << R"({"scenes": ["Big"]})";
    std::ofstream(path_ / "Scenes/Big.scene.json") << SceneText();
  }
  ~ContentFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_SceneLoad(benchmark::State& state) {
  // Declared before the context so that the folder is removed only after the context has been
  // destroyed.
  ContentFolder content;
  engine::ContextOptions options;
  options.contentRoot = content.path();
  options.clock = std::make_unique<engine::ManualClock>();
  engine::Context context(std::move(options));
  // The type and field names must equal the strings that SceneText writes, and they have to be
  // registered before the first load.
  context.registry()
      .Add<Spinner>("Spinner")
      .Field("speed", &Spinner::speed)
      .Field("count", &Spinner::count)
      .Field("label", &Spinner::label)
      .Field("axis", &Spinner::axis)
      .Field("pivot", &Spinner::pivot);
  if (!context.scenes().LoadBuildOrder()) state.SkipWithError("no build order");
  for (auto _ : state) {
    if (!context.scenes().LoadSceneNow(0)) state.SkipWithError("the scene did not load");
    // Keeps that freeing inside the timed iteration, as clearing the object list does in
    // PlainScene::Load.
    context.world().FlushDestroys(0);  // frees the scene it replaced
  }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

// The by-hand scene: what the file says, in plain structures.
struct PlainObject;

// The defaults mirror those of Spinner, so a field missing from the file ends up the same on both
// sides. The pivot stays null until the references are resolved.
struct PlainSpinner {
  float speed = 1.f;
  int count = 0;
  std::string label;
  engine::Vector3 axis = engine::Vector3::up();
  PlainObject* pivot = nullptr;
  bool enabled = false;
};

// Owns its components, but the parent and child pointers are plain links; PlainScene owns the
// objects themselves.
struct PlainObject {
  std::string name;
  std::string tag;
  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::identity();
  engine::Vector3 scale = engine::Vector3::one();
  PlainObject* parent = nullptr;
  std::vector<PlainObject*> children;
  std::vector<std::unique_ptr<PlainSpinner>> components;
  bool active = false;
};

// Anything but a three-element array yields the fallback. A non-numeric element makes get throw.
engine::Vector3 ReadVector(const nlohmann::json& j, engine::Vector3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

class PlainScene {
 public:
  void Load(const nlohmann::json& file) {
    // The other three containers hold pointers into these objects, so all four must be emptied
    // together before building.
    objects_.clear();  // frees the previous load
    enabled_.clear();
    ids_.clear();
    pivots_.clear();
    for (const nlohmann::json& j : file.at("objects")) Build(j, nullptr);
    // References are resolved after the whole tree exists, because an id may belong to an object
    // that comes later in the file. An unknown id leaves the pivot null.
    for (auto& [spinner, id] : pivots_) {
      auto it = ids_.find(id);
      spinner->pivot = it == ids_.end() ? nullptr : it->second;
    }
    // Activation is a separate pass, so components are enabled only once the references are set.
    for (auto& o : objects_) {
      o->active = true;
      for (auto& c : o->components) {
        c->enabled = true;
        enabled_.push_back(c.get());
      }
    }
  }

  std::size_t enabled() const { return enabled_.size(); }

 private:
  // Adds the object, then recurses into its children, so parents precede their descendants in the
  // list. A missing id throws.
  void Build(const nlohmann::json& j, PlainObject* parent) {
    // The reference stays valid while recursion grows the vector, because reallocation moves the
    // unique_ptrs and not the objects they own.
    PlainObject& o = *objects_.emplace_back(std::make_unique<PlainObject>());
    ids_[j.at("id").get<long long>()] = &o;
    o.name = j.value("name", "");
    o.tag = j.value("tag", "");
    o.parent = parent;
    if (parent) parent->children.push_back(&o);
    if (auto t = j.find("transform"); t != j.end()) {
      if (auto p = t->find("position"); p != t->end()) o.position = ReadVector(*p, o.position);
      if (auto r = t->find("rotation"); r != t->end()) o.rotation = engine::Quaternion::Euler(ReadVector(*r, {}));
      if (auto sc = t->find("scale"); sc != t->end()) o.scale = ReadVector(*sc, o.scale);
    }
    if (auto cs = j.find("components"); cs != j.end()) {
      for (const nlohmann::json& c : *cs) {
        if (c.at("type") != "Spinner") continue;
        PlainSpinner& spinner = *o.components.emplace_back(std::make_unique<PlainSpinner>());
        const nlohmann::json& f = c.at("fields");
        spinner.speed = f.value("speed", spinner.speed);
        spinner.count = f.value("count", spinner.count);
        spinner.label = f.value("label", spinner.label);
        if (auto a = f.find("axis"); a != f.end()) spinner.axis = ReadVector(*a, spinner.axis);
        // Only the id is noted here. The spinner's address is stable because it is allocated on
        // its own.
        if (auto pv = f.find("pivot"); pv != f.end()) pivots_.emplace_back(&spinner, pv->get<long long>());
      }
    }
    if (auto children = j.find("children"); children != j.end())
      for (const nlohmann::json& child : *children) Build(child, &o);
  }

  // Sole owner of all objects, roots and descendants alike, in one flat list.
  std::vector<std::unique_ptr<PlainObject>> objects_;
  std::vector<PlainSpinner*> enabled_;
  std::unordered_map<long long, PlainObject*> ids_;
  std::vector<std::pair<PlainSpinner*, long long>> pivots_;
};

void BM_BuildByHand(benchmark::State& state) {
  ContentFolder content;
  const fs::path file = content.path() / "Scenes/Big.scene.json";
  // Lives outside the loop, so each iteration after the first also pays for freeing the previous
  // load.
  PlainScene scene;
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    scene.Load(nlohmann::json::parse(text.str()));
    // Guards against timing an incomplete load: one spinner per object must give 2,000 enabled
    // components.
    if (scene.enabled() != kRoots * (kChildrenPerRoot + 1)) state.SkipWithError("objects missing");
  }
}
BENCHMARK(BM_BuildByHand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"scene_load", "BM_SceneLoad", "BM_BuildByHand"}});
}
