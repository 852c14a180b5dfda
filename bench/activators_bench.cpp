// A scene checkpoint written while 500 activators and 500 react objects of the scene watch it
// (each shows or hides its object), against a plain loop that evaluates the same 1,000
// conditions (store read, text comparison, change-only activation) after the same store write;
// the same again with 5,000 of each (10,000 watchers). Both loops show and hide the same objects
// with the same components (an object with a behaviour costs the engine more to show or hide than
// an empty one); the plain loop writes the store itself, so no watcher hears it. The repetitions
// of all four run interleaved.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/testing/test_world.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace {

// The quest tests' world over the sample content.
engine::testing::TestWorldOptions Options() {
  engine::testing::TestWorldOptions options = quest_test::Options();
  options.contentRoot = BENCH_QUEST_CONTENT;
  return options;
}

// `each` activators, and as many react objects.
std::string SceneJson(int each) {
  std::string objects;
  for (int i = 0; i < 2 * each; ++i) {
    std::string components;
    if (i < each)
      components = R"([{"type": "SqmActivatorGm", "fields": {"operation": "OneLogicOperation", "logicPair":
          {"stateKey": "Door", "stateVal": "True", "valueType": "LocalSceneCheckpoint", "eqMode": "isEq"}}}])";
    else
      components = R"([{"type": "LocalSceneCheckpointReactObject", "fields": {"key": "Door",
          "reaction": "EnableWhenTrueDisableWhenFalse"}}])";
    objects += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "name": "W)" +
               std::to_string(i) + R"(", "components": )" + components + "}";
  }
  return R"({"objects": [)" + objects + "]}";
}

void BM_ActivatorsRefresh(benchmark::State& state) {
  engine::testing::TestWorld world(Options());
  world.LoadSceneJson(SceneJson(static_cast<int>(state.range(0))), "Bench");
  CheckpointManager* checkpoints = SimpleQuest::Instance()->Checkpoints();
  bool open = false;
  for (auto _ : state) {
    open = !open;
    checkpoints->SetLocalSceneCheckpoint("Door", open);
  }
}
BENCHMARK(BM_ActivatorsRefresh)->Arg(500)->Arg(5000);

void BM_PlainConditionLoop(benchmark::State& state) {
  engine::testing::TestWorld world(Options());
  // No quest root: the watchers stay unsubscribed, and the loop reaches only the scene's objects.
  world.LoadSceneJson(SceneJson(static_cast<int>(state.range(0))), "Bench");
  struct Condition {
    std::string key, value;
    engine::GameObject* object;
  };
  std::vector<Condition> conditions;
  world.world().ForEachObject([&](engine::GameObject& o) { conditions.push_back({"Door", "True", &o}); }, true);
  const std::string scene = "Bench";
  bool open = false;
  for (auto _ : state) {
    open = !open;
    engine::Prefs::SetInt("CHECKPOINT_" + scene + "Door", open ? 1 : 0);
    for (Condition& c : conditions) {
      const bool set = engine::Prefs::GetInt("CHECKPOINT_" + scene + c.key, 0) == 1;
      const bool active = (set ? "True" : "False") == c.value;
      if (c.object->activeSelf() != active) c.object->SetActive(active);
    }
  }
}
BENCHMARK(BM_PlainConditionLoop)->Arg(500)->Arg(5000);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"activators_refresh", "BM_ActivatorsRefresh/500", "BM_PlainConditionLoop/500"},
       {"activators_refresh_10k", "BM_ActivatorsRefresh/5000", "BM_PlainConditionLoop/5000"}});
}
