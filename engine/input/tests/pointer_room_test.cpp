/*
 * Checks that the gestures of PointerRoom reach what they aim at, whether the aim is an object, a
 * path or a world point. Make sets up the room and a target whose recorder writes its events to a
 * journal, and each case plays one gesture in a fresh world and reads that journal. The gestures
 * run to their end inside the call, so the tests never step the world themselves. The remaining
 * test covers the parts that Build returns and the tilt.
 */
#include "engine/testing/pointer_room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

using ::testing::IsEmpty;

// A target box at (1, 1) in a room built in code or from its JSON; (-3, -3) is empty.
GameObject* Make(TestWorld& world, PointerRoom& room, bool fromJson, Journal& journal) {
  // Both ways use the same size of 4, so a world point should land on the same screen pixel in
  // either room.
  if (fromJson)
    EXPECT_THAT(world.LoadSceneJson("{\"objects\": [" + PointerRoom::Objects(4.f) + "]}").errors, IsEmpty());
  else
    room.Build(4.f);
  GameObject* target = world.CreateObject("Target");
  target->transform().SetPosition({1, 1, 0});
  target->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto* recorder = target->AddComponent<Recorder<Downs, Ups, Clicks, Drags>>();
  recorder->label = "T";
  // The recorder keeps a plain pointer, so the caller's journal must outlive the world that owns
  // the target.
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
      // Declared before the world and so destroyed after it, which keeps the recorder's pointer
      // valid to the end.
      Journal journal;
      TestWorld world{InputWorldOptions()};
      PointerRoom room{world};
      GameObject* target = Make(world, room, fromJson, journal);
      c.gesture(room, *target);
      EXPECT_FALSE(room.finger().busy()) << "played to its end";
      // Stops the test here on an empty journal, since front() below needs at least one entry.
      ASSERT_FALSE(journal.empty());
      EXPECT_EQ(journal.front(), "T down");
      EXPECT_THAT(journal, ::testing::Contains(c.ending));
    }
}

TEST(PointerRoom, GesturesByPathReachTheObjectAtThatPath) {
  struct Case {
    const char* name;
    std::function<bool(PointerRoom&)> gesture;
    std::vector<std::string> journal;  // empty: the gesture found no object and played nothing
  };
  const Case cases[] = {
      {"tap", [](PointerRoom& r) { return r.Tap("Target"); }, {"T down", "T potential-drag", "T up", "T click"}},
      {"hold", [](PointerRoom& r) { return r.Hold("Target", 0.5f); },
       {"T down", "T potential-drag", "T up", "T click"}},
      {"drag onto another object", [](PointerRoom& r) { return r.Drag("Target", "Other"); },
       {"T down", "T potential-drag", "T begin-drag", "T drag", "T up", "T end-drag"}},
      {"tap at a missing path", [](PointerRoom& r) { return r.Tap("Target/Missing"); }, {}},
      {"drag to a missing path", [](PointerRoom& r) { return r.Drag("Target", "Nowhere"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    TestWorld world{InputWorldOptions()};
    PointerRoom room{world};
    Make(world, room, false, journal);
    // "Other" gets no collider: as the end of a drag it only has to be found by its path and give
    // a position.
    world.CreateObject("Other")->transform().SetPosition({-3, -3, 0});
    // The return value must agree with the journal: true when events were played, false when a
    // path led nowhere.
    EXPECT_EQ(c.gesture(room), !c.journal.empty());
    EXPECT_FALSE(room.finger().busy());
    std::vector<std::string> seen;
    // Merges neighbouring repeats only, so "T drag", "T drag", "T up" becomes "T drag", "T up",
    // while a wrong order or a later repeat still shows. The test then does not depend on how many
    // frames a drag takes.
    for (const std::string& line : journal)
      if (seen.empty() || seen.back() != line) seen.push_back(line);  // one "drag" per frame
    EXPECT_EQ(seen, c.journal);
  }
}

TEST(PointerRoom, BuildHandsBackItsPartsAndTiltReachesTheInput) {
  TestWorld world{InputWorldOptions()};
  PointerRoom room{world};
  const PointerRoom::Built built = room.Build(4.f);
  EXPECT_EQ(built.camera, Camera::main());
  EXPECT_EQ(built.camera->orthographicSize, 4.f);
  EXPECT_EQ(&built.raycaster->gameObject(), &built.camera->gameObject());
  EXPECT_EQ(built.eventSystem, EventSystem::current());
  // The acceleration is read right after the call, without a step by the test, and the tilt must
  // not leave the finger busy.
  room.Tilt({0.5f, -0.25f, 1.f});
  EXPECT_EQ(Input::acceleration(), Vector3(0.5f, -0.25f, 1.f));
  EXPECT_FALSE(room.finger().busy());
}

TEST(PointerRoom, ATapBesideTheObjectMissesIt) {
  Journal journal;
  TestWorld world{InputWorldOptions()};
  PointerRoom room{world};
  Make(world, room, false, journal);
  // The target covers 0.5 to 1.5 on both axes, so this tap lands far outside it and must leave no
  // event at all.
  room.TapAt({-3, -3, 0});
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(PointerRoom::Screen({0, 0, 0}), Vector2(100, 100)) << "the origin at the screen centre";
}

}  // namespace
}  // namespace engine::testing
