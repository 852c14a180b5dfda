/*
 * Checks TextMesh through a whole world: each step renders a frame, and the tests look at the draw
 * item it leaves, its texture and sometimes the final pixels. The fixture sets up a 100 x 100
 * screen with a main camera that puts the world origin at (50, 50) and shows ten pixels per unit.
 * One rendered text pixel is then one screen pixel, so quad sizes and texture sizes can be
 * compared directly. The last test works without the fixture, on a font library whose default font
 * does not exist.
 */
#include "engine/render/text_mesh.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/font_library.h"
#include "engine/render/render_system.h"
#include "engine/render/software_renderer.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::RenderWorldOptions;
using ::testing::StartsWith;
using testing::TestWorld;

class WorldText : public ::testing::Test {
 protected:
  WorldText() {
    testing::AddMainCamera(world_);
    text_ = world_.CreateWith<TextMesh>("Label");
    text_->text = "Hello";
    text_->fontSize = 20;  // one rendered pixel is one screen pixel at characterSize 1
  }
  // Steps the world on each call, so changes made to text_ just before it are in the result. The
  // reference points into the latest draw list; keep a copy of whatever is needed after another
  // step.
  const DrawItem& Drawn() {
    world_.Step();
    const auto& items = RenderSystem::current()->lastDrawList().items();
    EXPECT_EQ(items.size(), 1u);
    return items.front();
  }
  // The left end of the first opaque run in the texture's top text row.
  static int FirstInkColumn(const Texture& t, int fromTop) {
    // Texture rows count from the bottom, so fromTop is flipped. Returns -1 when the row holds no
    // pixel that is more than about half covered.
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, t.height() - 1 - fromTop).a > 128) return x;
    return -1;
  }

  TestWorld world_{RenderWorldOptions(100, 100)};
  TextMesh* text_;
};

TEST_F(WorldText, DefaultFontLoads) {
  EXPECT_TRUE(FontLibrary::Init());
  EXPECT_TRUE(Font::Default());
  EXPECT_TRUE(world_.log().Errors().empty());
}

class TextAnchors : public WorldText, public ::testing::WithParamInterface<TextAnchor> {};

TEST_P(TextAnchors, AnchorPointSitsAtTheOrigin) {
  text_->anchor = GetParam();
  const DrawItem& item = Drawn();
  const Vector2 pivot = AnchorPivot(GetParam());
  // Walks from the bottom-left corner along the bottom and left edges by the pivot's share of
  // each. For UpperLeft the pivot is (0, 1), so the result is the top-left corner.
  const Vector2 at =
      item.corners[0] + (item.corners[1] - item.corners[0]) * pivot.x + (item.corners[3] - item.corners[0]) * pivot.y;
  EXPECT_NEAR(at.x, 50, 1e-3);
  EXPECT_NEAR(at.y, 50, 1e-3);
  EXPECT_NEAR((item.corners[1] - item.corners[0]).x, item.texture->width(), 1e-3);
  EXPECT_NEAR((item.corners[3] - item.corners[0]).y, item.texture->height(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(All, TextAnchors,
                         ::testing::Values(TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight,
                                           TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                           TextAnchor::LowerLeft, TextAnchor::LowerCenter, TextAnchor::LowerRight));

TEST_F(WorldText, CharacterSizeScalesTheBlock) {
  const float width = (Drawn().corners[1] - Drawn().corners[0]).x;
  text_->characterSize = 0.5f;
  EXPECT_NEAR((Drawn().corners[1] - Drawn().corners[0]).x, width / 2, 1e-3);
  // At half size a rendered pixel is 0.05 units, and width was measured at ten screen pixels per
  // unit, so the size is width / 10 / 2.
  EXPECT_NEAR(text_->size().x, width / 20, 1e-4);  // world units: ten pixels per unit
}

TEST_F(WorldText, GlyphsAreWhiteCoverageTintedByColour) {
  text_->color = Color::red();  // upper-left at the origin: texels land on pixels
  const Texture& t = *Drawn().texture;
  int ink = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, y).a == 255) {
        ++ink;
        EXPECT_EQ(t.GetPixel(x, y), (Color32{255, 255, 255, 255}));
      }
  // Guards the comparison below, which would also hold if no text were drawn at all and both
  // counts were 0.
  EXPECT_GT(ink, 20);
  int red = 0;
  const SoftwareRenderer& f = testing::LastFrame();
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (f.Pixel(x, y) == Color32{255, 0, 0, 255}) ++red;
  EXPECT_EQ(red, ink);
}

TEST_F(WorldText, RendersAgainOnlyWhenTheTextChanges) {
  const Texture* first = Drawn().texture.get();
  // Colour and position are applied when the item is built and are not among the inputs that
  // Rendered compares.
  text_->color = Color::green();
  text_->transform().SetPosition({1, 1, 0});
  EXPECT_EQ(Drawn().texture.get(), first);
  text_->text = "Bye";
  // TextMesh holds the old texture until the new one has been made, so the new one cannot land at
  // the same address and pass for the old.
  EXPECT_NE(Drawn().texture.get(), first);
}

TEST_F(WorldText, AlignmentPlacesShortLines) {
  text_->text = "wide line here\nab";
  // Holding the pointer keeps the left-aligned texture alive after the mesh replaces its own.
  const std::shared_ptr<const Texture> left = Drawn().texture;
  text_->alignment = TextAlignment::Right;
  const std::shared_ptr<const Texture> right = Drawn().texture;
  ASSERT_EQ(left->height(), right->height());
  // Three quarters down is the middle of the second of two lines: row 36 of a 48-pixel texture,
  // for instance.
  const int secondLine = left->height() * 3 / 4;
  EXPECT_GT(FirstInkColumn(*right, secondLine), FirstInkColumn(*left, secondLine) + 40);
}

TEST_F(WorldText, EmptyTextDrawsNothing) {
  text_->text = "";
  world_.Step();
  EXPECT_EQ(RenderSystem::current()->lastDrawList().size(), 0u);
  EXPECT_EQ(text_->size(), Vector2::zero());
  // Empty text is a normal state, so not even a warning is logged.
  EXPECT_TRUE(world_.log().messages().empty());
}

TEST_F(WorldText, OversizedFontIsReportedOnceAndDrawsNothing) {
  text_->fontSize = 100000;
  // Three frames with the same inputs ask for the text again and again, but the failed result is
  // remembered, so the error appears once.
  world_.StepFrames(3);
  EXPECT_EQ(RenderSystem::current()->lastDrawList().size(), 0u);
  EXPECT_THAT(world_.log().Errors(), ElementsAre("RENDER: font size 100000 is above 1024"));
}

TEST(FontLibrary, MissingDefaultFontFailsInitWithAClearError) {
  TestWorld world(RenderWorldOptions(10, 10));
  FontLibrary library("/nonexistent/NoSuchFont.ttf");
  // Makes this library the current one for the rest of the test. It is declared after library and
  // so ends before library is destroyed.
  CurrentScope<FontLibrary> scope(&library);
  EXPECT_FALSE(FontLibrary::Init());
  // Only the start is compared, since the reason that follows the path comes from elsewhere and
  // may vary.
  EXPECT_THAT(world.log().Errors(),
              ElementsAre(StartsWith("RENDER: cannot load the default font /nonexistent/NoSuchFont.ttf: ")));
  EXPECT_FALSE(Font::Default());

  auto* text = world.CreateWith<TextMesh>("Label");
  text->text = "Hello";
  world.Step();
  EXPECT_EQ(RenderSystem::current()->lastDrawList().size(), 0u);
  // Still the one error from Init: a mesh without a font draws nothing and adds no message of its
  // own.
  EXPECT_EQ(world.log().Errors().size(), 1u);
}

}  // namespace
}  // namespace engine
