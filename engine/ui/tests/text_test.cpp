/*
 * Renders a Text component in software and judges it by the lit pixels, the lines it reports and
 * the items in the draw list. Draw steps the world once, renders that frame and returns the bounds
 * of the bright pixels, so a test changes fields first and draws afterwards. Expected widths come
 * from rendering the same string with the default font, which keeps glyph sizes out of the tests.
 * Pixel y grows upwards, so the top of the text rect is at 80 and its bottom at 20.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tests/ui_test_support.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRectWith;
using testing::RenderLastFrame;
using testing::TestWorld;
using testing::UiWorldOptions;

// The bounds start inverted so that the first lit pixel replaces them all; with a count of 0 they
// mean nothing.
struct Lit {
  int count = 0;
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Pixels brighter than half in any channel.
Lit LitPixels(const SoftwareRenderer& frame) {
  Lit lit;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const Color32 p = frame.Pixel(x, y);
      if (p.r < 128 && p.g < 128 && p.b < 128) continue;
      ++lit.count;
      lit.minX = std::min(lit.minX, x);
      lit.maxX = std::max(lit.maxX, x);
      lit.minY = std::min(lit.minY, y);
      lit.maxY = std::max(lit.maxY, y);
    }
  return lit;
}

// Measures one line at a given font size without wrapping to a rect; a null texture counts as
// width 0.
int RenderedWidth(const std::string& line, int size) {
  auto texture = Font::Default()->RenderText(line, size, TextAlignment::Left);
  return texture ? texture->width() : 0;
}

// White text in a 200 x 60 rect from (20, 20) to (220, 80) on a black 240 x 100 screen.
class TextTest : public ::testing::Test {
 protected:
  TextTest() {
    canvas = AddCanvas(world);
    text = AddRectWith<Text>(world, "Text", &canvas->gameObject(), {20, 20}, {200, 60});
    text->color = Color::white();
    text->fontSize = 20;
  }
  Lit Draw() {
    world.Step();
    return LitPixels(RenderLastFrame());
  }

  TestWorld world{UiWorldOptions(240, 100)};
  Canvas* canvas = nullptr;
  Text* text = nullptr;
};

TEST_F(TextTest, RendersGlyphsInsideItsRect) {
  // The other checks depend on this font, so its absence should stop the test with a clear
  // message.
  ASSERT_TRUE(Font::Default()) << "the default font is missing";
  text->text = "Hello";
  const Lit lit = Draw();
  EXPECT_GT(lit.count, 30);
  EXPECT_GE(lit.minX, 20);
  EXPECT_LT(lit.maxX, 20 + RenderedWidth("Hello", 20) + 1);
  EXPECT_LE(lit.maxY, 80);
  EXPECT_GE(lit.minY, 80 - 26);  // one line at the top
  EXPECT_TRUE(world.log().Errors().empty());
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
  text->text = "";
  EXPECT_EQ(Draw().count, 0);
}

TEST_F(TextTest, WrapsAtSpacesToTheRectWidth) {
  text->text = "one two three four five six seven";
  // The height of 200 keeps vertical truncation from dropping wrapped lines.
  text->rectTransform().SetSizeDelta({90, 200});
  Draw();
  const auto& lines = text->renderedLines();
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(RenderedWidth(line, 20), 90) << line;
    // A wrap uses up the space it breaks at, so putting one space between the lines has to restore
    // the original text.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text->text);

  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  Draw();
  EXPECT_EQ(text->renderedLines().size(), 1u);
}

TEST_F(TextTest, LineBreaksAndLongWords) {
  // The word is wider than 60 on its own and has no space, so it must be split between letters.
  text->text = "ab\nWWWWWWWWWWWW";
  text->rectTransform().SetSizeDelta({60, 200});
  Draw();
  const auto& lines = text->renderedLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "ab");
  std::string rest;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_LE(RenderedWidth(lines[i], 20), 60) << lines[i];
    // Joined without a separator: a split inside a word may neither lose nor add characters.
    rest += lines[i];
  }
  EXPECT_EQ(rest, "WWWWWWWWWWWW");
}

TEST_F(TextTest, TruncatesLinesThatDoNotFit) {
  text->text = "1\n2\n3\n4\n5\n6";
  text->rectTransform().SetSizeDelta({200, 50});  // two lines of a 20 pixel font
  Draw();
  // Lines beyond the height are dropped whole from the end, so \"3\" to \"6\" do not appear in the
  // list either.
  EXPECT_EQ(text->renderedLines(), (std::vector<std::string>{"1", "2"}));
  text->verticalOverflow = Text::VerticalWrapMode::Overflow;
  Draw();
  EXPECT_EQ(text->renderedLines().size(), 6u);
  EXPECT_GT(text->preferredHeight(), 100);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  text->text = "a rather long sentence that needs room";
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 6;
  text->resizeTextMaxSize = 60;
  Draw();
  const int fitted = text->renderedFontSize();
  // A size strictly between the limits shows that it was searched for and not just taken from one
  // of them.
  EXPECT_GT(fitted, 6);
  EXPECT_LT(fitted, 60);
  // Half the height at the same width must force a smaller size.
  text->rectTransform().SetSizeDelta({200, 30});
  Draw();
  EXPECT_LT(text->renderedFontSize(), fitted);
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
  text->text = "Hi";
  text->alignment = TextAnchor::UpperLeft;
  const Lit upperLeft = Draw();
  text->alignment = TextAnchor::LowerRight;
  const Lit lowerRight = Draw();
  text->alignment = TextAnchor::MiddleCenter;
  const Lit middle = Draw();
  // The rect's centre is (120, 50), so 50 separates its upper half from its lower half. The limits
  // leave some room because the ink of a glyph does not fill its line box.
  EXPECT_LT(upperLeft.minX, 30);
  EXPECT_GT(upperLeft.minY, 50);
  EXPECT_GT(lowerRight.maxX, 205);
  EXPECT_LT(lowerRight.maxY, 50);
  EXPECT_NEAR((middle.minX + middle.maxX) / 2, 120, 4);
  EXPECT_NEAR((middle.minY + middle.maxY) / 2, 50, 6);
}

TEST_F(TextTest, RendersAtTheCanvasScale) {
  text->text = "Hi";
  text->alignment = TextAnchor::LowerLeft;
  const Lit small = Draw();
  canvas->scaleFactor = 2;
  // At scale 2 the rect is 400 x 120, larger than the 240 x 100 screen. Starting at the corner
  // with lower left alignment keeps the short text in view.
  text->rectTransform().SetAnchoredPosition({0, 0});
  const Lit large = Draw();
  EXPECT_NEAR(large.maxY - large.minY, 2 * (small.maxY - small.minY), 3);
}

TEST_F(TextTest, KeepsItsTextureUntilSomethingChanges) {
  text->text = "cached";
  // The text is the last item drawn, so the final entry of the draw list carries its texture.
  auto drawnTexture = [this] {
    world.Step();
    const auto& items = RenderSystem::current()->lastDrawList().items();
    return items.empty() ? nullptr : items.back().texture.get();
  };
  const Texture* first = drawnTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(drawnTexture(), first);
  text->color = Color::red();
  // The colour is applied when drawing and is not part of the texture, so a new colour needs no
  // new rendering.
  EXPECT_EQ(drawnTexture(), first);
  text->text = "changed";
  EXPECT_NE(drawnTexture(), first);
}

TEST_F(TextTest, OversizedTextIsCutWithAWarning) {
  text->text = std::string(400, 'W');
  text->fontSize = 40;
  // Wrapping would split the 400 letters into short lines; overflow keeps them in one line that
  // exceeds the limit.
  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  world.Step();
  const auto& items = RenderSystem::current()->lastDrawList().items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().texture->width(), 4096);
  ASSERT_EQ(world.log().Texts(LogType::Warning).size(), 1u);
  EXPECT_NE(world.log().Texts(LogType::Warning)[0].find("is cut to 4096 pixels"), std::string::npos);
}

TEST_F(TextTest, PreferredSizes) {
  text->text = "abab";
  // No frame is stepped in this test, so the preferred sizes must follow the current fields and
  // not the last drawing.
  const float four = text->preferredWidth();
  text->text = "ab";
  EXPECT_NEAR(four, 2 * text->preferredWidth(), 2);
  text->text = "ab\nabab";
  // The widest line decides the width, here the second one.
  EXPECT_FLOAT_EQ(text->preferredWidth(), four);
  EXPECT_GT(text->preferredHeight(), 2 * 20);
}

}  // namespace
}  // namespace engine
