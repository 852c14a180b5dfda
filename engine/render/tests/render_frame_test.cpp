// Whole frames through the render system on a 100 x 100 screen where one world unit is ten
// pixels and the world origin is the screen's centre.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::LastFrame;
using testing::RenderWorldOptions;
using testing::TestWorld;

// Differs from the sprite colours by far more than the tolerance of ColorNear, so a missed sprite
// cannot pass for a drawn one.
constexpr Color32 kBackground{0, 0, 64, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

class RenderFrame : public ::testing::Test {
 protected:
  // The default camera size of 5 is half the view's height, so 10 units fill 100 pixels. A world
  // coordinate u falls on pixel 50 + 10u, with y growing upwards.
  RenderFrame() {
    camera_ = testing::AddMainCamera(world_);
    camera_->backgroundColor = kBackground;
  }

  // A sprite of side `units` made of one colour, or red left and green right.
  static std::shared_ptr<Sprite> MakeSprite(float units, Color32 color, bool split = false) {
    auto texture = Texture::Solid(2, 2, color);
    if (split) {
      texture->SetPixel(0, 0, kRed);
      texture->SetPixel(0, 1, kRed);
      texture->SetPixel(1, 0, kGreen);
      texture->SetPixel(1, 1, kGreen);
    }
    // Point filtering keeps the border between red and green hard, so probes near it read a pure
    // colour.
    texture->filterMode = FilterMode::Point;
    // The texture is 2 pixels wide, so 2 / units pixels per unit gives the wanted side: for 4
    // units, 0.5 pixels per unit.
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, 2.f / units);
  }

  SpriteRenderer* AddSprite(std::shared_ptr<Sprite> sprite, Vector3 position = {}) {
    auto* r = world_.CreateWith<SpriteRenderer>("Sprite");
    r->transform().SetPosition(position);
    r->sprite = std::move(sprite);
    return r;
  }

  Color32 At(int x, int y) {
    // Steps a whole frame on each call, so changes made since the last call are drawn. Tests that
    // compare several pixels of one frame step once and read LastFrame() themselves.
    world_.Step();
    return LastFrame().Pixel(x, y);
  }

  TestWorld world_{RenderWorldOptions(100, 100)};
  Camera* camera_;
};

TEST_F(RenderFrame, SpriteCoversItsSizeAroundThePivot) {
  AddSprite(MakeSprite(2, kRed));
  world_.Step();
  const SoftwareRenderer& f = LastFrame();
  // Two units are 20 pixels around the centre, 40 to 59 on both axes; 39 and 60 are the first
  // pixels outside.
  EXPECT_TRUE(ColorNear(f.Pixel(40, 40), kRed));
  EXPECT_TRUE(ColorNear(f.Pixel(59, 59), kRed));
  EXPECT_TRUE(ColorNear(f.Pixel(39, 50), kBackground));
  EXPECT_TRUE(ColorNear(f.Pixel(60, 50), kBackground));
  EXPECT_TRUE(ColorNear(f.Pixel(0, 0), kBackground));
}

TEST_F(RenderFrame, TransformMovesScalesAndTurnsTheSprite) {
  SpriteRenderer* r = AddSprite(MakeSprite(1, kRed, true), {2, 1, 0});
  // Scale applies before rotation: the 1 x 1 sprite becomes 2 x 1 and then stands upright. Centred
  // on pixel (70, 60), it covers x 65 to 74 and y 50 to 69.
  r->transform().SetLocalScale({2, 1, 1});
  r->transform().SetEulerAngles({0, 0, 90});
  world_.Step();
  const SoftwareRenderer& f = LastFrame();
  // turned a quarter: 1 unit wide, 2 high, the image's left (red) now at the bottom
  EXPECT_TRUE(ColorNear(f.Pixel(70, 52), kRed));
  EXPECT_TRUE(ColorNear(f.Pixel(70, 68), kGreen));
  EXPECT_TRUE(ColorNear(f.Pixel(64, 60), kBackground));
  EXPECT_TRUE(ColorNear(f.Pixel(70, 71), kBackground));
}

TEST_F(RenderFrame, TintMultipliesTheSprite) {
  // White times the tint gives the tint itself; 0.5 becomes 127.5, and the tolerance absorbs the
  // rounding.
  AddSprite(MakeSprite(2, kWhite))->color = Color(0, 1, 0.5f, 1);
  EXPECT_TRUE(ColorNear(At(50, 50), {0, 255, 128, 255}));
}

TEST_F(RenderFrame, FlipMirrorsTheImage) {
  SpriteRenderer* r = AddSprite(MakeSprite(2, kWhite, true));
  EXPECT_TRUE(ColorNear(At(45, 50), kRed));
  r->flipX = true;
  EXPECT_TRUE(ColorNear(At(45, 50), kGreen));
  EXPECT_TRUE(ColorNear(At(55, 50), kRed));
  r->flipX = false;
  // Both rows have red on the left, so a vertical flip must leave this pixel red; it would turn
  // green if flipY mirrored x.
  r->flipY = true;
  EXPECT_TRUE(ColorNear(At(45, 50), kRed));
}

TEST_F(RenderFrame, FlipMirrorsAboutTheOrigin) {
  auto sprite = Sprite::Create(Texture::Solid(2, 2, kRed), {}, {0, 0}, 2.f);  // one unit, pivot bottom-left
  SpriteRenderer* r = AddSprite(sprite);
  EXPECT_TRUE(ColorNear(At(55, 55), kRed));
  // The sprite covers pixels 50 to 59 before the flip and 40 to 49 after it. Mirroring about the
  // image's own middle would have left it in place.
  r->flipX = true;
  EXPECT_TRUE(ColorNear(At(55, 55), kBackground));
  EXPECT_TRUE(ColorNear(At(45, 55), kRed));
}

// A sprite's corners are kept between frames: each change after a drawn frame must still move
// what the next frame draws. The sprite starts two units wide with its pivot bottom-left.
TEST_F(RenderFrame, NextFrameFollowsEveryChangeAfterADrawnOne) {
  // Side in units is 2 / pixelsPerUnit: 1 gives two units (pixels 50 to 69), 0.5 gives four (50 to
  // 89).
  const auto corner = [](float pixelsPerUnit) {
    return Sprite::Create(Texture::Solid(2, 2, kRed), {}, {0, 0}, pixelsPerUnit);
  };
  struct Case {
    const char* name;
    std::function<void(SpriteRenderer& child, GameObject& parent)> change;
    int x, y;  // red after the change, background before it
  };
  // Each probe lies outside the starting square of pixels 50 to 69 and inside the changed one.
  // Moving the parent by 3 gives x 80 to 99, scaling it by 3 starts at 50 and runs off the screen,
  // the centred 4-unit sprite covers 30 to 69, and a flip covers 30 to 49 on its axis.
  const Case cases[] = {
      {"parent moved", [](SpriteRenderer&, GameObject& p) { p.transform().SetPosition({3, 0, 0}); }, 85, 55},
      {"parent scaled", [](SpriteRenderer&, GameObject& p) { p.transform().SetLocalScale({3, 1, 1}); }, 75, 55},
      {"bigger sprite", [](SpriteRenderer& c, GameObject&) { c.sprite = MakeSprite(4, kRed); }, 35, 55},
      {"sprite made again after the old one died",
       [&corner](SpriteRenderer& c, GameObject&) {
         // Dropping the old sprite first lets the new one be allocated at the same address, so
         // kept corners that were matched by address alone would go stale here.
         c.sprite.reset();
         c.sprite = corner(0.5f);
       },
       80, 55},
      {"flipped in x", [](SpriteRenderer& c, GameObject&) { c.flipX = true; }, 40, 55},
      {"flipped in y", [](SpriteRenderer& c, GameObject&) { c.flipY = true; }, 55, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = world_.CreateObject("Parent");
    SpriteRenderer* child = world_.CreateWith<SpriteRenderer>("Sprite", parent);
    child->sprite = corner(1);
    // These two checks also draw the frames that fill the kept corners; without them the change
    // would meet nothing to update.
    EXPECT_TRUE(ColorNear(At(55, 55), kRed));
    EXPECT_TRUE(ColorNear(At(c.x, c.y), kBackground));
    c.change(*child, *parent);
    EXPECT_TRUE(ColorNear(At(c.x, c.y), kRed));
    // Takes the child with it, so its red does not cover the background probe of the next case.
    DestroyImmediate(parent);
  }
}

TEST_F(RenderFrame, TranslucentSpriteBlendsOverWhatIsBehind) {
  AddSprite(MakeSprite(4, kRed))->sortingOrder = 0;
  // Half green over red gives about (127, 128, 0) where the two overlap, pixels 40 to 59. Pixel 35
  // is covered by the larger sprite alone.
  AddSprite(MakeSprite(2, kWhite))->color = Color(0, 1, 0, 0.5f);
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(50, 50), {127, 128, 0, 255}));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(35, 50), kRed));
}

TEST_F(RenderFrame, ViewportClipsTheWorld) {
  camera_->rect = {0, 0, 0.5f, 1};  // left half of the screen; the view is 5 units wide there
  // At 20 units the sprite is far wider than the view, so the edge between pixels 49 and 50 comes
  // from the viewport and not from the sprite.
  AddSprite(MakeSprite(20, kRed));
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(10, 50), kRed));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(49, 50), kRed));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(50, 50), kBackground));
}

// Adds a mask over pixels 10 to 49 and a red sprite over 20 to 79. They overlap on 20 to 49, so a
// probe at 25 or 49 is under both, 51 is sprite only and 15 is mask only. Tests choose the
// interaction before stepping.
class SpriteMaskFrame : public RenderFrame {
 protected:
  SpriteMaskFrame() {
    auto* mask = world_.CreateWith<SpriteMask>("Mask");
    mask->sprite = MakeSprite(4, kWhite);
    mask->transform().SetPosition({-2, 0, 0});  // covers x -4..0
    sprite_ = AddSprite(MakeSprite(6, kRed));   // covers x -3..3
  }
  SpriteRenderer* sprite_;
};

TEST_F(SpriteMaskFrame, InsideShowsOnlyWhereTheMaskCovers) {
  sprite_->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(25, 50), kRed));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(49, 50), kRed));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(51, 50), kBackground));
}

TEST_F(SpriteMaskFrame, OutsideShowsOnlyWhereTheMaskDoesNot) {
  sprite_->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(49, 50), kBackground));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(51, 50), kRed));
}

TEST_F(SpriteMaskFrame, NoInteractionIgnoresTheMaskAndTheMaskDrawsNothing) {
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(25, 50), kRed));
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(51, 50), kRed));
  // Under the mask but beyond the sprite: white here would mean the mask itself was drawn.
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(15, 50), kBackground));
}

TEST_F(SpriteMaskFrame, DisabledMaskCoversNothing) {
  sprite_->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(25, 50), kRed));
  world_.world().Find("Mask")->GetComponent<SpriteMask>()->SetEnabled(false);
  // With no enabled mask left there is no inside, so the sprite vanishes where it was red a frame
  // earlier.
  world_.Step();
  EXPECT_TRUE(ColorNear(LastFrame().Pixel(25, 50), kBackground));
}

TEST_F(RenderFrame, LineRunsThroughItsPointsWithWidthAndColour) {
  auto* line = world_.CreateWith<LineRenderer>("Line");
  // On screen the line runs from (10, 50) to (90, 50) and up to (90, 80), 8 + 3 = 11 units long. A
  // width of 1 makes the level part cover y 45 to 54.
  line->SetPositions({{-4, 0, 0}, {4, 0, 0}, {4, 3, 0}});
  line->startWidth = 1;
  line->endWidth = 1;
  line->startColor = Color::red();
  line->endColor = Color::blue();
  world_.Step();
  const SoftwareRenderer& f = LastFrame();
  // The first probe is 1 unit along the 11 and so mostly red; the second is 9 units along, beyond
  // the corner, and mostly blue. The bounds are loose because both are blends.
  const Color32 first = f.Pixel(20, 50), second = f.Pixel(90, 60);
  EXPECT_GT(first.r, 150);
  EXPECT_LT(first.b, 100);
  EXPECT_GT(second.b, 150);
  EXPECT_LT(second.r, 100);
  EXPECT_TRUE(ColorNear(f.Pixel(20, 56), kBackground));  // beyond half the width
  EXPECT_TRUE(ColorNear(f.Pixel(50, 70), kBackground));
  EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(RenderFrame, LineInLocalSpaceFollowsItsObject) {
  auto* line = world_.CreateWith<LineRenderer>("Line");
  line->useWorldSpace = false;
  line->SetPositions({{0, 0, 0}, {2, 0, 0}});
  line->startColor = line->endColor = Color::green();
  // Moved after the points were set, so drawing has to apply the transform: the line lands on y
  // 20. The probe at y 50 would be green if the points were taken as world positions.
  line->transform().SetPosition({0, -3, 0});
  EXPECT_TRUE(ColorNear(At(60, 20), kGreen));
  EXPECT_TRUE(ColorNear(At(60, 50), kBackground));
}

TEST_F(RenderFrame, LineIndexOutsideIsAnAssert) {
  auto* line = world_.CreateWith<LineRenderer>("Line");
  line->SetPositionCount(2);
  // With two points the valid indices are 0 and 1. Writing index 2 changes nothing and does not
  // grow the line, reading index 5 gives zero, and each call logs one error.
  line->SetPosition(2, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(5), Vector3::zero());
  EXPECT_EQ(world_.log().Errors().size(), 2u);
  EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
}  // namespace engine
