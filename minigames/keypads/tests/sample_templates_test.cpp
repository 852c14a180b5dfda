// The lock puzzles' sample templates, placed at a room's centre as a scene places them and
// solved with the scripted finger: taps and drags in screen pixels (1080 x 1920, 192 a unit).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

// Screen positions in pixels. With 192 pixels to a world unit and the centre at (540, 960), a tap
// at x 348 lands one unit from the centre.
struct Tap {
  float x, y;
};
struct Drag {
  float x1, y1, x2, y2, seconds;
};
struct Wait {
  float seconds;
};
using Gesture = std::variant<Tap, Drag, Wait>;

// The path replaces the first "%s", so no text before it may hold one. The template becomes a
// child of "Room", and the lookup of "Solved" below relies on that.
const std::string kRoom = "{\"objects\": [" + engine::testing::PointerRoom::Objects(5.f) +
                          R"(, {"id": 3, "name": "Room", "children": [{"id": 4, "template": "%s"}]}]})";

TEST(LocksSampleTemplates, EachPuzzleIsSolvedByItsGestures) {
  // `name` has to equal the name of the template's root object, because it is part of the path
  // searched. The Television drag is a quarter turn about (540, 768): it starts 154 pixels to one
  // side in x and ends 154 pixels away in y.
  const struct {
    const char* path;
    const char* name;
    std::vector<Gesture> gestures;
  } cases[] = {
      {"Sample/Minigames/Keypads/CodeLockPad", "CodeLockPad", {Tap{770, 960}, Tap{540, 960}, Tap{310, 960}}},
      {"Sample/Minigames/LockPick/PinLock", "PinLock", {Tap{444, 1306}, Wait{0.7f}, Tap{636, 1306}, Wait{0.5f}}},
      {"Sample/Minigames/SafeSlot/Safe", "Safe", {Tap{655, 1056}, Wait{1.5f}, Tap{425, 1056}, Wait{4.f}}},
      {"Sample/Minigames/Recipe/Figures", "Figures", {Tap{540, 960}, Tap{348, 960}}},
      {"Sample/Minigames/TiltMaze/Gauge", "Gauge", {Tap{540, 1152}, Wait{1.5f}, Tap{540, 1152}, Wait{1.5f}}},
      {"Sample/Minigames/Clock/Clock", "Clock", {Tap{348, 864}, Tap{348, 864}, Tap{348, 864}}},
      {"Sample/Minigames/Tv/Television", "Television", {Drag{694, 768, 540, 922, 0.5f}, Wait{0.2f}}},
  };
  // Each case builds its own world, so no object or log entry of one puzzle reaches the next.
  for (const auto& c : cases) {
    locks_test::PuzzleWorld world{locks_test::PuzzleWorld::WithContent{}};
    std::string scene = kRoom;
    scene.replace(scene.find("%s"), 2, c.path);
    auto built = world.LoadSceneJson(scene);
    EXPECT_THAT(built.errors, ::testing::IsEmpty()) << c.path;
    const std::string solved = std::string("Room/") + c.name + "/Solved";
    world.StepFrames(20);  // past the first quarter second, when clicks are not yet taken
    EXPECT_EQ(engine::Find(solved), nullptr) << c.path << " starts unsolved";
    for (const Gesture& g : c.gestures) {
      if (const auto* tap = std::get_if<Tap>(&g)) world.finger().Tap({tap->x, tap->y});
      if (const auto* drag = std::get_if<Drag>(&g)) world.finger().Drag({drag->x1, drag->y1}, {drag->x2, drag->y2}, drag->seconds);
      // Settling first means a Wait is counted from the end of the gesture before it.
      world.Settle();
      if (const auto* wait = std::get_if<Wait>(&g)) world.StepFrames(static_cast<int>(wait->seconds * 60));
    }
    world.StepFrames(10);
    EXPECT_NE(engine::Find(solved), nullptr) << c.path;
    EXPECT_THAT(world.log().Errors(), ::testing::IsEmpty()) << c.path;
    // Three taps on the clock must also leave hour 3 in the prefs; the default of -1 tells a
    // missing key from a stored hour.
    if (std::string(c.name) == "Clock") {
      EXPECT_EQ(engine::Prefs::GetInt("TIMERS_SampleClock_H", -1), 3);
    }
  }
}

}  // namespace
