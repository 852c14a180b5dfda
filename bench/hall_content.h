// The sample's hall for benchmarks: a content root in a temporary folder with the sample's
// resources and one scene, "Hall", whose "Room" root (the room's objects) is there `copies`
// times (0: the hall without its room); references inside each copy point into that copy. A Quest is the program's engine on
// such a root: every module registered and installed, headless at 1080 x 1920, the app
// container started and the hall loaded.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include "app/quest/engine_setup.h"
#include "engine/core/context.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace bench {

namespace hall_detail {

inline void CollectIds(const nlohmann::json& object, std::set<int>& ids) {
  if (object.contains("id")) ids.insert(object["id"].get<int>());
  if (object.contains("children"))
    for (const nlohmann::json& child : object["children"]) CollectIds(child, ids);
}

// Moves the ids of a copy by `offset`, and the object references that point inside it.
inline void Shift(nlohmann::json& value, const std::set<int>& ids, int offset, const std::string& key = "") {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) Shift(it.value(), ids, offset, it.key());
  } else if (value.is_array()) {
    for (nlohmann::json& item : value) Shift(item, ids, offset, key);
  } else if (value.is_number_integer() && (key == "id" || key == "target" || key == "pickUpAnimController")) {
    if (ids.count(value.get<int>())) value = value.get<int>() + offset;
  }
}

}  // namespace hall_detail

class HallContent {
 public:
  explicit HallContent(int copies) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "hall-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    const fs::path sample = BENCH_QUEST_CONTENT;
    fs::copy(sample / "Resources", path_ / "Resources", fs::copy_options::recursive);
    fs::create_directories(path_ / "Scenes");
    std::ofstream(path_ / "build.json") << R"({"scenes": ["Hall"]})";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(sample / "Scenes/Hall.scene.json"));
    nlohmann::json& roots = scene["objects"];
    nlohmann::json room;
    for (auto it = roots.begin(); it != roots.end(); ++it)
      if (it->value("name", "") == "Room") {
        room = *it;
        if (copies == 0) roots.erase(it);
        break;
      }
    std::set<int> ids;
    hall_detail::CollectIds(room, ids);
    for (int k = 1; k < copies; ++k) {
      nlohmann::json copy = room;
      hall_detail::Shift(copy, ids, 100000 * k);
      roots.push_back(std::move(copy));
    }
    std::ofstream(path_ / "Scenes/Hall.scene.json") << scene.dump();
  }
  ~HallContent() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  HallContent(const HallContent&) = delete;
  HallContent& operator=(const HallContent&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class Quest {
 public:
  explicit Quest(int copies, std::unique_ptr<engine::IRenderBackend> window = nullptr) : content_(copies) {
    engine::ContextOptions options;
    options.contentRoot = content_.path();
    auto clock = std::make_unique<engine::ManualClock>();
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.device.Set("screen", "1080x1920");
    context_ = std::make_unique<engine::Context>(std::move(options));
    quest_app::RegisterAllComponents(context_->registry());
    quest_app::SystemsConfig systems;
    systems.headless = window == nullptr;
    systems.window = std::move(window);
    quest_app::InstallSystems(*context_, std::move(systems));
    context_->registry().RunResetHooks();
    loaded_ = context_->scenes().LoadBuildOrder();
    quest_app::StartCompositionRoot();
    loaded_ = loaded_ && Load();
    for (int i = 0; i < 30; ++i) Step();  // past the first frames' starts and fades
  }
  ~Quest() {
    context_->Quit();
    context_->registry().RunResetHooks();
  }
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;

  bool loaded() const { return loaded_; }
  // Loads the hall again in place of itself and frees the one it replaced.
  bool Load() {
    const bool ok = context_->scenes().LoadSceneNow(0);
    context_->world().FlushDestroys(0);
    return ok;
  }
  void Step() {
    clock_->Advance(1.f / 60.f);
    context_->Step(1.f / 60.f);
  }
  std::size_t Objects() const {
    std::size_t n = 0;
    context_->world().ForEachObject([&n](engine::GameObject&) { ++n; }, true);
    return n;
  }
  engine::Context& context() { return *context_; }

 private:
  HallContent content_;
  std::unique_ptr<engine::Context> context_;
  engine::ManualClock* clock_ = nullptr;
  bool loaded_ = false;
};

}  // namespace bench
