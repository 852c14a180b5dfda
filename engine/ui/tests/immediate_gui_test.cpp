/*
 * Checks labels that are asked for anew each frame, by looking at the draw list the frame leaves
 * behind. A small behaviour requests one label during its late update, and the tests change its
 * fields and step the world. The label arrives as two items, the box and then its text. Label
 * rects are given from the top-left with y going down, while the listed corners count from the
 * bottom-left.
 */
#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::TestWorld;
using testing::UiWorldOptions;

// Draws one label each frame while `draw` is set.
class LabelMaker final : public Behaviour {
 public:
  bool draw = true;
  GuiStyle style = GuiStyle::Box();

 protected:
  void LateUpdate() override {
    // A label lasts for one frame, so it is requested again on each update; skipping the call is
    // enough to remove it.
    if (draw) ImmediateGui::DrawLabel({10, 10, 40, 30}, "42", style);
  }
};

TEST(ImmediateGui, ALabelIsDrawnAboveEverythingForTheFrameItWasMadeIn) {
  TestWorld world(UiWorldOptions(100, 100));
  world.registry().Add<LabelMaker>("LabelMaker");
  auto* maker = world.CreateWith<LabelMaker>("Maker");
  maker->style.background = Color(0, 0, 1, 1);
  world.Step();
  const DrawList& list = RenderSystem::current()->lastDrawList();
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(list.size(), 2u) << "the box and the text";
  // From the top-left 10,10 (40x30) less the 4 px margin: bottom-left y = 100 - 10 - 30 + 4.
  EXPECT_EQ(list.items()[0].corners[0], Vector2(14, 64));
  // Right edge 10 + 40 - 4 = 46, top edge 100 - 10 - 4 = 86.
  EXPECT_EQ(list.items()[0].corners[2], Vector2(46, 86));
  SoftwareRenderer frame = testing::RenderLastFrame();
  EXPECT_TRUE(testing::ColorNear(frame.Pixel(15, 65), Color32{0, 0, 255, 255}));

  maker->draw = false;
  world.Step();
  EXPECT_EQ(RenderSystem::current()->lastDrawList().size(), 0u) << "gone the next frame";
}

TEST(ImmediateGui, TheTextSitsWhereTheStyleAlignsItInsideThePadding) {
  TestWorld world(UiWorldOptions(100, 100));
  world.registry().Add<LabelMaker>("LabelMaker");
  auto* maker = world.CreateWith<LabelMaker>("Maker");
  // Lower-left alignment ties the text's first corner to the padding alone, so the expected value
  // doesn't depend on how large the text is.
  maker->style.alignment = TextAnchor::LowerLeft;
  world.Step();
  const DrawList& list = RenderSystem::current()->lastDrawList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.items()[1].corners[0], Vector2(20, 70)) << "box corner 14,64 plus 6 px padding";
}

}  // namespace
}  // namespace engine
