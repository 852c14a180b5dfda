// A frame of the sample's busiest puzzle room (the garden, every close-up open, so all its
// puzzles run at once) against a frame of the same objects, sprites and physics with every
// behaviour taken out.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/quest/engine_setup.h"
#include "bench/ratio.h"
#include "engine/testing/test_world.h"

namespace {

using nlohmann::json;

// Every module registered and installed as the program does it, headless at a phone's size.
engine::testing::TestWorldOptions Options() {
  engine::testing::TestWorldOptions options;
  options.contentRoot = BENCH_QUEST_CONTENT;
  options.registerTypes = quest_app::RegisterAllComponents;
  options.install = [](engine::Context& c) { quest_app::InstallSystems(c, {}); };
  options.device.Set("screen", "1080x1920");
  return options;
}

json Garden() {
  std::ifstream file(std::string(BENCH_QUEST_CONTENT) + "/Scenes/Garden.scene.json");
  std::stringstream text;
  text << file.rdbuf();
  json scene = json::parse(text.str());
  for (json& o : scene["objects"])
    if (o.value("name", "").rfind("Zoom", 0) == 0) o["active"] = true;
  return scene;
}

// Keeps objects, transforms, activity, renderers, colliders and bodies; a template instance
// becomes an empty object; the camera stays.
void Strip(json& o) {
  if (o.contains("template")) {
    o = json{{"id", o["id"]}, {"name", o.value("name", "Template")}};
    return;
  }
  if (o.contains("components")) {
    json kept = json::array();
    for (json& c : o["components"]) {
      const std::string type = c.value("type", "");
      const bool keep = type == "SpriteRenderer" || type == "LineRenderer" || type == "Camera" ||
                             type == "Rigidbody2D" || type == "BoxCollider" || type.ends_with("Collider2D");
      if (!keep) continue;
      c.erase("id");
      kept.push_back(c);
    }
    o["components"] = kept;
  }
  if (o.contains("children"))
    for (json& child : o["children"]) Strip(child);
}

void RunFrames(benchmark::State& state, const json& scene) {
  engine::testing::TestWorld world(Options());
  world.LoadSceneJson(scene.dump(), "Garden");
  world.StepFrames(30);
  for (auto _ : state) world.Step();
}

void BM_PuzzleRoomFrame(benchmark::State& state) { RunFrames(state, Garden()); }
BENCHMARK(BM_PuzzleRoomFrame);

void BM_SpritesOnlyFrame(benchmark::State& state) {
  json scene = Garden();
  for (json& o : scene["objects"]) Strip(o);
  RunFrames(state, scene);
}
BENCHMARK(BM_SpritesOnlyFrame);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"puzzle_room_frame", "BM_PuzzleRoomFrame", "BM_SpritesOnlyFrame"}});
}
