/*
 * Plays the letter puzzle through simulated finger input on a small scene built from JSON text.
 * The fixture fills two placeholders with slots and blocks, loads the result and steps the world
 * once so that the manager has started before a test begins. Tests then drag or tap in world
 * coordinates and read back the slot a block hangs under, the word the manager builds, the shield
 * and the recorded hits.
 */
#include "minigames/drag_swap/letter_blocks.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The block text goes in as the slot's child list, so the default empty string makes an empty
// slot.
std::string Slot(int id, const std::string& name, float x, const std::string& block = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
         R"(, 0, 0]}, "components": [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}], "children": [)" + block + "]}";
}

// Block and letter sprites start at orders 1 and 2, so a test can tell that both are raised by the
// same amount.
std::string BlockEntry(int id, const std::string& letter) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "Block)" + letter +
         R"(", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 1}}, {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}}],
            "children": [{"name": ")" + letter + R"(", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 2}}]}]})";
}

// The upper row at y = 2 holds C, A, T; the lower row at y = -2 is empty.
constexpr const char* kWords = R"(
  {"id": 1, "name": "Words", "components": [{"type": "PuzzleBlocksMiniGameManager", "fields": {
     "BlocksObj": [40, 41, 42], "DownPos": [30, 31, 32], "blocker": 2, "winString": ["CAT", "C Null T"],
     "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
   "children": [{"id": 2, "name": "Shield", "active": false},
     {"name": "UpPos", "transform": {"position": [0, 2, 0]}, "children": [%UP%]},
     {"name": "DownPos", "transform": {"position": [0, -2, 0]}, "children": [%DOWN%]}]})";

class DragSwapLetters : public BoardsTest {
 protected:
  void SetUp() override {
    std::string scene = kWords;
    // The replaced lengths, 4 and 6, are those of the placeholders. The block ids 40 to 42 and the
    // lower slot ids 30 to 32 must agree with BlocksObj and DownPos in kWords.
    scene.replace(scene.find("%UP%"), 4,
                  Slot(20, "U0", -1, BlockEntry(40, "C")) + "," + Slot(21, "U1", 0, BlockEntry(41, "A")) + "," + Slot(22, "U2", 1, BlockEntry(42, "T")));
    scene.replace(scene.find("%DOWN%"), 6, Slot(30, "D0", -1) + "," + Slot(31, "D1", 0) + "," + Slot(32, "D2", 1));
    Load(scene);
    world.Step();
    manager = engine::Find("Words")->GetComponent<PuzzleBlocksMiniGameManager>();
  }
  // Blocks change parents when they land, so the search goes through the slots of both rows. It
  // returns null for a block hanging elsewhere, and SlotOf needs a block that sits in a slot.
  engine::GameObject* Block(const char* letter) {
    for (engine::GameObject* o : {engine::Find("Words/UpPos"), engine::Find("Words/DownPos")})
      for (engine::GameObject* slot : o->children())
        for (engine::GameObject* b : slot->children())
          if (b->name() == std::string("Block") + letter) return b;
    return nullptr;
  }
  std::string SlotOf(const char* letter) { return Block(letter)->parent()->name(); }
  // The two extra frames let the release and the landing take effect before a test looks.
  void Move(float x1, float y1, float x2, float y2) {
    finger().Drag(Screen(x1, y1), Screen(x2, y2), 0.3f);
    Play(2);
  }

  PuzzleBlocksMiniGameManager* manager = nullptr;
};

// The scene gives the blocks no handler component, so finding one shows that the manager added it.
TEST_F(DragSwapLetters, EveryBlockGetsItsHandlerAtStart) {
  EXPECT_EQ(Block("C")->GetComponent<PuzzleBlocksMiniGameManager::Blocks>()->Manager.get(), manager);
}

TEST_F(DragSwapLetters, ABlockLandsInTheFirstEmptySlotOnTheLineToTheOrigin) {
  finger().Press(Screen(-1.f, 2.f));
  Play(1);
  EXPECT_NE(engine::Find("Words/Shield"), nullptr) << "shown while held";
  // Holding adds 4 to both sprites: 1 becomes 5 for the block and 2 becomes 6 for its letter.
  EXPECT_EQ(Block("C")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 5);
  EXPECT_EQ(engine::Find("Words/UpPos/U0/BlockC/C")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);
  for (int i = 1; i <= 30; ++i) {
    const float f = static_cast<float>(i) / 30.f;
    // The finger ends at (-2, -4). The line from there to the origin passes through (-1, -2), the
    // centre of D0.
    finger().MoveTo(Screen(-1.f - f, 2.f - 6.f * f));
    Play(1);
  }
  EXPECT_EQ(Block("C")->transform().position(), engine::Vector3(-2, -4, 0)) << "the block follows the finger";
  finger().Release();
  Play(1);
  EXPECT_EQ(SlotOf("C"), "D0") << "dropped beyond the row, it lands on the way back to the origin";
  EXPECT_EQ(Block("C")->transform().localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Block("C")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
  EXPECT_EQ(engine::Find("Words/Shield"), nullptr) << "no accepted word";
  // An empty slot contributes Null with a space on both sides, so C and two empty slots give two
  // spaces in the middle and one at the end.
  EXPECT_EQ(manager->Word(), "C Null  Null ");
}

// From (0, 2) toward the origin the block's own slot U1 comes first; the lower row lies beyond the
// origin.
TEST_F(DragSwapLetters, ATapLeavesTheBlockInItsOwnSlot) {
  finger().Tap(Screen(0.f, 2.f));
  Play(1);
  EXPECT_EQ(SlotOf("A"), "U1");
  EXPECT_EQ(Block("A")->transform().localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(DragSwapLetters, ABlockDraggedOverNothingStaysAndGoesBackToItsSlot) {
  finger().Press(Screen(0.f, 2.f));
  Play(1);
  finger().MoveTo(Screen(4.f, 4.f));  // off every collider in one move
  Play(1);
  EXPECT_EQ(Block("A")->transform().position(), engine::Vector3(0, 2, 0)) << "no world point to follow";
  finger().Release();
  Play(1);
  EXPECT_EQ(SlotOf("A"), "U1");
  EXPECT_EQ(Block("A")->transform().localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(engine::Find("Words/Shield"), nullptr);
}

// D1 stays empty, and C, the spaced Null and T join to the second entry of winString. The win must
// be absent right after the drop and present 62 frames later.
TEST_F(DragSwapLetters, AWordWithAnEmptySlotCanWinOneSecondLater) {
  Move(-1.f, 2.f, -1.f, -2.f);
  Move(1.f, 2.f, 1.f, -2.f);
  EXPECT_EQ(SlotOf("T"), "D2");
  EXPECT_EQ(manager->Word(), "C Null T");
  EXPECT_NE(engine::Find("Words/Shield"), nullptr) << "kept after the word";
  EXPECT_THAT(Hits(), IsEmpty());
  world.StepFrames(62);
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

}  // namespace
}  // namespace boards_test
