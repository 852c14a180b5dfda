// The quest program run headless over app/quest/tests/content: a camera, an event system with
// the 2D-collider and graphic raycasters, tap relays on colliders and a canvas of widgets.
#include "app/quest/app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/testing/temp_dir.h"

namespace quest_app {
namespace {

std::filesystem::path Content() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "app/quest/tests/content";
}

int RunHeadless(const std::filesystem::path& script, const std::string& screen = "") {
  engine::testing::TempDir data("quest-app-test");
  Options options;
  options.content = Content();
  options.data = data.path();
  options.headless = true;
  options.fresh = true;
  options.script = script;
  if (!screen.empty()) options.device = {"screen=" + screen};
  return QuestApp(options).Run();
}

TEST(QuestApp, ScriptedTapsAndDragsReachCollidersAndWidgets) {
  EXPECT_EQ(RunHeadless(Content() / "scripts/input.qs"), 0);
}

TEST(QuestApp, GesturesByObjectHoldOnEveryScreen) {
  for (const char* screen : {"1080x1920", "1080x2400", "1536x2048"})
    EXPECT_EQ(RunHeadless(Content() / "scripts/points.qs", screen), 0) << screen;
}

TEST(QuestApp, AnUnmetExpectationFailsTheRun) {
  engine::testing::TempDir dir("quest-app-script");
  EXPECT_EQ(RunHeadless(dir.Write("miss.qs", "tap 540 100\nexpect active CrateTapped true\nquit\n")), 1);
}

}  // namespace
}  // namespace quest_app
