/*
 * Exercises the picture tiles on a grid of nine, using simulated taps and drags and the log texts
 * that tell a trade from a turn. The fixture keeps the tiles in their starting order, while the
 * manager's own list changes with every trade, so tiles[i] stays the same tile throughout a test.
 * The win check has to be called by the test, because moving tiles doesn't trigger it.
 */
#include "minigames/drag_swap/qr_code.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nine tiles T0..T8 on a 3 × 3 grid from (-1, -1) to (1, -3), numbered so that the list reads the
// answer once T0 and T1 trade places.
std::string Tiles() {
  const std::string numbers = "626605997";
  std::string tiles, parts;
  for (int i = 0; i < 9; ++i) {
    // Columns run right and rows run down: i = 5 gives x = -1 + 2 = 1 and y = -1 - 1 = -2.
    const float x = -1.f + static_cast<float>(i % 3), y = -1.f - static_cast<float>(i / 3);
    if (i) {
      tiles += ",";
      parts += ",";
    }
    parts += std::to_string(20 + i);
    // The tiles share one object name, which the drop looks for, and differ by id. Parts lists the
    // component ids from 20 up, and Manager points to component 2.
    tiles += R"({"id": )" + std::to_string(10 + i) + R"(, "name": "qrCodePart", "transform": {"position": [)" + std::to_string(x) +
             ", " + std::to_string(y) + R"(, 0]}, "components": [{"type": "QrCodeMiniGamePart", "id": )" + std::to_string(20 + i) +
             R"(, "fields": {"Manager": 2, "myNumPos": )" + numbers.substr(static_cast<std::size_t>(i), 1) +
             R"(}}, {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}}]})";
  }
  return R"({"id": 1, "name": "Qr", "components": [{"type": "QrCodeMiniGameManager", "id": 2, "fields": {"Parts": [)" + parts +
         R"(], "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}], "children": [)" + tiles + "]}";
}

class DragSwapPictures : public BoardsTest {
 protected:
  void SetUp() override {
    Load(Tiles());
    world.Step();
    manager = engine::Find("Qr")->GetComponent<QrCodeMiniGameManager>();
    for (const auto& p : manager->Parts) tiles.push_back(p.get());
  }
  // The position is read at the time of the tap, so the finger follows a tile that has traded
  // places.
  void Tap(int i) {
    const engine::Vector3 p = tiles[static_cast<std::size_t>(i)]->transform().position();
    finger().Tap(Screen(p.x, p.y));
    Play(1);
  }
  std::string Numbers() {
    std::string s;
    for (const auto& p : manager->Parts) s += std::to_string(p->myNumPos);
    return s;
  }

  QrCodeMiniGameManager* manager = nullptr;
  std::vector<QrCodeMiniGamePart*> tiles;
};

TEST_F(DragSwapPictures, DraggingATileOntoAnotherTradesTheirPlacesAndOrder) {
  // The drop point (0, -1) lies inside T1, so the ray meets T1 before the tiles further down that
  // column.
  finger().Drag(Screen(-1.f, -1.f), Screen(0.f, -1.f), 0.3f);
  Play(2);
  EXPECT_EQ(tiles[0]->transform().localPosition(), engine::Vector3(0, -1, 0));
  EXPECT_EQ(tiles[1]->transform().localPosition(), engine::Vector3(-1, -1, 0));
  EXPECT_EQ(tiles[0]->myPos, engine::Vector3(0, -1, 0));
  EXPECT_THAT(world.log().Texts(), ElementsAre("SWIPE"));
  EXPECT_EQ(Numbers(), "266605997");
  manager->CheckWin();
  EXPECT_THAT(Hits(), ElementsAre("win"));
  EXPECT_FALSE(tiles[4]->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(DragSwapPictures, FourTapsMakeATileUprightAgainAndOnlyThenTheCheckPasses) {
  // This exchanges the list entries alone and leaves the tiles where they are, so the numbers read
  // right and just the rotation can fail the check.
  std::swap(manager->Parts[0], manager->Parts[1]);
  // T8 sits at the outer corner (1, -3), with no tile further out on its ray, so a tap turns it.
  Tap(8);
  EXPECT_THAT(world.log().Texts(), ElementsAre("JUST ROTATE"));
  EXPECT_NEAR(tiles[8]->transform().eulerAngles().z, 90.f, 1e-3f);
  manager->CheckWin();
  EXPECT_THAT(Hits(), IsEmpty());
  // Three more taps bring 90 to 360 degrees, which must end as an exact 0.
  for (int i = 0; i < 3; ++i) Tap(8);
  EXPECT_EQ(tiles[8]->transform().rotation().z, 0.f);
  manager->CheckWin();
  EXPECT_THAT(Hits(), ElementsAre("win"));
}

TEST_F(DragSwapPictures, ATapWithATileFurtherOutSwapsInsteadOfTurning) {
  // T4 at (0, -2) looks straight down and finds T7 at (0, -3), so even a tap trades the two.
  Tap(4);
  EXPECT_THAT(world.log().Texts(), ElementsAre("SWIPE"));
  EXPECT_EQ(tiles[4]->transform().localPosition(), engine::Vector3(0, -3, 0));
  EXPECT_EQ(tiles[7]->transform().localPosition(), engine::Vector3(0, -2, 0));
  EXPECT_EQ(tiles[4]->transform().rotation().z, 0.f);
}

TEST_F(DragSwapPictures, ATileDroppedWithoutAPartnerGoesBackToItsPlace) {
  // The ray from (1.5, -4.2) leads away from the grid and finds no partner.
  finger().Drag(Screen(1.f, -3.f), Screen(1.5f, -4.2f), 0.3f);
  Play(2);
  EXPECT_THAT(world.log().Texts(), ElementsAre("JUST ROTATE"));
  EXPECT_EQ(tiles[8]->transform().localPosition(), engine::Vector3(1, -3, 0));
  EXPECT_EQ(tiles[8]->transform().rotation().z, 0.f) << "moved, not tapped: no turn";
}

TEST_F(DragSwapPictures, ATileDraggedOverNothingStaysOnItsPlace) {
  finger().Press(Screen(1.f, -3.f));
  Play(1);
  // The jump leaves the pointer without a valid raycast, so OnDrag returns early and the tile
  // isn't moved.
  finger().MoveTo(Screen(4.f, 4.f));  // off every collider in one move
  Play(1);
  EXPECT_EQ(tiles[8]->transform().localPosition(), engine::Vector3(1, -3, 0)) << "no world point to follow";
  finger().Release();
  Play(1);
  EXPECT_EQ(tiles[8]->transform().localPosition(), engine::Vector3(1, -3, 0));
  EXPECT_EQ(tiles[8]->myPos, engine::Vector3(1, -3, 0));
  EXPECT_THAT(world.log().Texts(), ::testing::Not(::testing::Contains("SWIPE")));
}

}  // namespace
}  // namespace boards_test
