#include "engine/testing/pointer_room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

using ::testing::IsEmpty;

// A target box at (1, 1) in a room built in code or from its JSON; (-3, -3) is empty.
GameObject* Make(TestWorld& world, PointerRoom& room, bool fromJson, Journal& journal) {
  if (fromJson)
    EXPECT_THAT(world.LoadSceneJson("{\"objects\": [" + PointerRoom::Objects(4.f) + "]}").errors, IsEmpty());
  else
    room.Build(4.f);
  GameObject* target = world.CreateObject("Target");
  target->transform().SetPosition({1, 1, 0});
  target->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto* recorder = target->AddComponent<Recorder<Downs, Ups, Clicks, Drags>>();
  recorder->label = "T";
  recorder->journal = &journal;
  return target;
}

TEST(PointerRoom, GesturesReachTheObjectTheyAimAt) {
  struct Case {
    const char* name;
    std::function<void(PointerRoom&, GameObject&)> gesture;
    const char* ending;  // the event that shows the gesture arrived whole
  };
  const Case cases[] = {
      {"tap", [](PointerRoom& r, GameObject& o) { r.Tap(o); }, "T click"},
      {"hold", [](PointerRoom& r, GameObject& o) { r.Hold(o, 0.5f); }, "T click"},
      {"drag", [](PointerRoom& r, GameObject& o) { r.Drag(o, {-3, -3, 0}); }, "T end-drag"},
  };
  for (const bool fromJson : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fromJson ? " in a scene text" : " in a built room"));
      Journal journal;
      TestWorld world{InputWorldOptions()};
      PointerRoom room{world};
      GameObject* target = Make(world, room, fromJson, journal);
      c.gesture(room, *target);
      EXPECT_FALSE(room.finger().busy()) << "played to its end";
      ASSERT_FALSE(journal.empty());
      EXPECT_EQ(journal.front(), "T down");
      EXPECT_THAT(journal, ::testing::Contains(c.ending));
    }
}

TEST(PointerRoom, ATapBesideTheObjectMissesIt) {
  Journal journal;
  TestWorld world{InputWorldOptions()};
  PointerRoom room{world};
  Make(world, room, false, journal);
  room.TapAt({-3, -3, 0});
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(PointerRoom::Screen({0, 0, 0}), Vector2(100, 100)) << "the origin at the screen centre";
}

}  // namespace
}  // namespace engine::testing
