// Test fixture of the tutorial tests: a started quest root and the tutorial scene "Tutor": the
// persistent "UI" with the ask window and the text panel, and steps "A", "StartingArrows" and
// "C" owning the objects ObjA, ObjB and ObjC.
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/ui/register_ui.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"
#include "quest/tutorial/tutor_steps.h"

namespace tutor_test {

constexpr const char* kUi = R"({"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
    {"id": 2, "name": "Ask", "components": [{"type": "TutorAsk"}]},
    {"id": 3, "name": "TextWide", "components": [{"type": "TutorTextWide", "fields": {"showText": 4}}],
     "children": [{"id": 4, "name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

constexpr const char* kSteps = R"({"id": 10, "name": "Tutor", "components": [{"type": "TutorSteps", "fields": {"_stepsList": [
      {"id": "A", "commnet": "first", "controllActive": [11]},
      {"id": "StartingArrows", "controllActive": [12]},
      {"id": "C", "controllActive": [13]}]}}]},
    {"id": 11, "name": "ObjA"}, {"id": 12, "name": "ObjB"}, {"id": 13, "name": "ObjC"})";

class TutorTest : public ::testing::Test {
 protected:
  TutorTest() {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    SimpleQuest::Instance();
  }

  // Loads the tutorial scene (with `extra` objects) and runs its first frame.
  engine::BuildResult LoadTutor(std::string_view extra = "") {
    std::string json = std::string(R"({"objects": [)") + kUi + ", " + kSteps;
    if (!extra.empty()) json += std::string(", ") + std::string(extra);
    json += "]}";
    auto built = world.LoadSceneJson(json, "Tutor");
    EXPECT_THAT(built.errors, ::testing::IsEmpty());
    world.Step();
    return built;
  }
  // The root object of that name, active or not.
  static engine::GameObject* Root(const engine::BuildResult& built, std::string_view name) {
    for (engine::GameObject* root : built.roots)
      if (root && root->name() == name) return root;
    return nullptr;
  }
  static TutorSteps& Steps() { return *TutorSteps::inst; }
  static CheckpointManager& Checkpoints() { return *SimpleQuest::Instance()->Checkpoints(); }
  static void StartTutorial() { Checkpoints().SetLocalSceneCheckpoint("InTutor", true); }
  // The names of the step objects that are active, "-" for none.
  static std::string ActiveObjects() {
    std::string on;
    for (const char* name : {"ObjA", "ObjB", "ObjC"})
      if (engine::Find(name)) on += name;
    return on.empty() ? "-" : on;
  }
  static bool Active(const char* path) { return engine::Find(path) != nullptr; }

  quest_test::QuestWorld world{quest_test::Options(engine::RegisterUiComponents)};
};

}  // namespace tutor_test
