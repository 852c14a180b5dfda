// Loading and activating a generated scene file of 2,000 objects (each with a transform and a
// registered behaviour with value, vector and reference fields) against parsing the same file
// with nlohmann-json alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/math/vector3.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRoots = 200;
constexpr int kChildrenPerRoot = 9;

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
    int rootId = id++;
    nlohmann::json children = nlohmann::json::array();
    for (int c = 0; c < kChildrenPerRoot; ++c) {
      children.push_back({{"id", id++},
                          {"name", "Child" + std::to_string(c)},
                          {"transform", {{"position", {c, 0.5, 0}}, {"rotation", {0, 0, c * 10}}, {"scale", {1, 1, 1}}}},
                          {"components",
                           {{{"type", "Spinner"},
                             {"fields", {{"speed", c * 1.5}, {"count", c}, {"label", "spin"}, {"axis", {0, 0, 1}},
                                         {"pivot", rootId}}}}}}});
    }
    objects.push_back({{"id", rootId},
                       {"name", "Root" + std::to_string(r)},
                       {"tag", "Prop"},
                       {"transform", {{"position", {r, 0, 0}}}},
                       {"components", {{{"type", "Spinner"}, {"fields", {{"label", "root"}}}}}},
                       {"children", children}});
  }
  return nlohmann::json{{"objects", objects}}.dump(1);
}

class ContentFolder {
 public:
  ContentFolder() {
    std::string pattern = (fs::temp_directory_path() / "scene-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    fs::create_directories(path_ / "Scenes");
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
  ContentFolder content;
  engine::ContextOptions options;
  options.contentRoot = content.path();
  options.clock = std::make_unique<engine::ManualClock>();
  engine::Context context(std::move(options));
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
    context.world().FlushDestroys(0);  // frees the scene it replaced
  }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

void BM_ParseJson(benchmark::State& state) {
  ContentFolder content;
  const fs::path file = content.path() / "Scenes/Big.scene.json";
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    benchmark::DoNotOptimize(nlohmann::json::parse(text.str()));
  }
}
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"scene_load", "BM_SceneLoad", "BM_ParseJson"}});
}
