/*
 * Checks which graphics a pointer hits and in what order. The fixture makes its own raycaster
 * registry current, canvases made in the world add their raycasters to it, and HitsAt asks these
 * in priority order. Each one appends its hits front to back to the same list, so the names read
 * from the top of the screen downwards. Changes to sorting order, flags and groups count in the
 * next query without stepping the world.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/input/raycaster_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::PointerAt;
using testing::TestWorld;
using testing::UiWorldOptions;

class RaycastTest : public ::testing::Test {
 protected:
  // What the event system sees: every registered raycaster in priority order.
  std::vector<std::string> HitsAt(Vector2 point) {
    std::vector<RaycastResult> results;
    // The list is shared and never cleared between raycasters, which is what puts a higher
    // canvas's hits ahead of a lower one's.
    for (IRaycaster* r : registry.Ordered()) r->Raycast(PointerAt(point), results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
    return names;
  }
  Image* Box(const std::string& name, GameObject* parent, Vector2 position = {0, 0}, Vector2 size = {50, 50}) {
    return AddRectWith<Image>(world, name, parent, position, size);
  }

  // The registry and its scope come before the world, so they exist when canvases register and are
  // still there while the world is destroyed.
  RaycasterRegistry registry;
  CurrentScope<RaycasterRegistry> scope{&registry};
  TestWorld world{UiWorldOptions(100, 100)};
};

TEST_F(RaycastTest, HigherCanvasesFirstThenTopmostGraphics) {
  Canvas* low = AddCanvas(world, "Low", 0);
  Canvas* high = AddCanvas(world, "High", 2);
  Image* parent = Box("Parent", &low->gameObject());
  Box("Child", &parent->gameObject(), {5, 5}, {20, 20});
  Box("Sibling", &low->gameObject(), {10, 10}, {30, 30});
  Box("Above", &high->gameObject(), {0, 0}, {15, 15});
  // Within a canvas the order is the reverse of drawing: the later sibling is above the child, and
  // the child is above its parent. All four boxes contain (12, 12).
  EXPECT_EQ(HitsAt({12, 12}), (std::vector<std::string>{"Above", "Sibling", "Child", "Parent"}));
  EXPECT_EQ(HitsAt({45, 45}), (std::vector<std::string>{"Parent"}));
  EXPECT_TRUE(HitsAt({60, 60}).empty());

  // Moves the upper canvas below the other, so its box goes from first to last while the rest keep
  // their order.
  high->sortingOrder = -1;
  EXPECT_EQ(HitsAt({12, 12}), (std::vector<std::string>{"Sibling", "Child", "Parent", "Above"}));
}

TEST_F(RaycastTest, OnlyRaycastTargetsOfActiveEnabledGraphics) {
  Canvas* canvas = AddCanvas(world);
  Box("Bottom", &canvas->gameObject());
  // The boxes share one rect, so apart from the first, each is left out purely because of its own
  // switch.
  Box("NoTarget", &canvas->gameObject())->raycastTarget = false;
  Box("Disabled", &canvas->gameObject())->SetEnabled(false);
  Box("Inactive", &canvas->gameObject())->gameObject().SetActive(false);
  EXPECT_EQ(HitsAt({10, 10}), (std::vector<std::string>{"Bottom"}));
  canvas->gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_TRUE(HitsAt({10, 10}).empty());
}

TEST_F(RaycastTest, GroupsThatDoNotBlockRaycastsLetHitsThrough) {
  Canvas* canvas = AddCanvas(world);
  Box("Bottom", &canvas->gameObject());
  // A bare rect without a graphic, so it never appears as a hit itself.
  GameObject* overlay = &testing::AddRect(world, "Overlay", &canvas->gameObject(), {0, 0}, {100, 100})->gameObject();
  auto* group = overlay->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Box("Ghost", overlay);
  GameObject* island = &testing::AddRect(world, "Island", overlay, {0, 0}, {100, 100})->gameObject();
  // This group's own settings stay at their defaults, yet its box isn't hit at first because the
  // outer group's setting reaches through it.
  auto* islandGroup = island->AddComponent<CanvasGroup>();
  Box("Solid", island, {0, 0}, {10, 10});
  EXPECT_EQ(HitsAt({5, 5}), (std::vector<std::string>{"Bottom"}));
  // Cuts the island off from the outer group, so its box counts again while the rest of the
  // overlay still lets hits through.
  islandGroup->ignoreParentGroups = true;
  EXPECT_EQ(HitsAt({5, 5}), (std::vector<std::string>{"Solid", "Bottom"}));
  group->blocksRaycasts = true;
  // The point is outside the 10 x 10 island box, which leaves the overlay's own box above the
  // bottom one.
  EXPECT_EQ(HitsAt({20, 20}), (std::vector<std::string>{"Ghost", "Bottom"}));
}

TEST_F(RaycastTest, ResultsDescribeTheHit) {
  Canvas* canvas = AddCanvas(world, "Canvas", 7);
  Box("A", &canvas->gameObject());
  Box("B", &canvas->gameObject());
  auto* raycaster = canvas->gameObject().GetComponent<GraphicRaycaster>();
  std::vector<RaycastResult> results;
  raycaster->Raycast(PointerAt({20, 30}), results);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].module, raycaster);
  EXPECT_EQ(results[0].sortingOrder, 7);
  // The later box is drawn on top and has the larger depth, so it comes first.
  EXPECT_GT(results[0].depth, results[1].depth);
  EXPECT_EQ(results[0].screenPosition, (Vector2{20, 30}));
  // The canvas's sorting order is added to a fixed base, which is how higher canvases get asked
  // first.
  EXPECT_EQ(raycaster->priority(), GraphicRaycaster::kPriority + 7);
}

}  // namespace
}  // namespace engine
