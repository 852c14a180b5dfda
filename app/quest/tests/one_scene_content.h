// Test fixture of the quest program: a content folder with one scene ("Only", one object) and
// an empty data folder, both removed at the end, and the options of a fresh headless run.
#pragma once

#include "app/quest/options.h"
#include "engine/testing/temp_dir.h"

namespace quest_app {

struct OneSceneContent {
  OneSceneContent() {
    content.Write("build.json", R"({"scenes": ["Only"]})");
    content.Write("Scenes/Only.scene.json", R"({"objects": [{"name": "Thing"}]})");
  }
  Options Headless() const {
    Options o;
    o.content = content.path();
    o.data = data.path();
    o.headless = true;
    o.fresh = true;
    return o;
  }
  engine::testing::TempDir content{"quest-content"};
  engine::testing::TempDir data{"quest-data"};
};

}  // namespace quest_app
