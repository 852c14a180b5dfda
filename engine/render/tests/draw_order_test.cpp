/*
 * Checks the sorting layer table, the order in which renderers reach the draw list, and which
 * renderers and draw sources get into it at all. Most tests set up a small scene, step the world
 * one frame and read the last draw list. Renderers are recognised there by their colour, so each
 * one that matters gets its own. The fixture near the end shares a camera and a sprite among the
 * tests of what is drawn, where every look at the colours runs another frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using testing::AddMainCamera;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::RenderWorldOptions;
using testing::TestWorld;

// An id names a layer, while its value is its position in the table, and the two need not agree:
// Default has id 0 but value 1 here, being second. Unknown names give id 0 and unknown ids give
// Default's value, so both fall back to Default.
TEST(SortingLayer, TableGivesIdsAndValuesInOrder) {
  TestWorld world(RenderWorldOptions(10, 10));
  ASSERT_TRUE(SortingLayer::SetLayers({"Background", "Default", "Front"}));
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  const int back = SortingLayer::NameToID("Background"), front = SortingLayer::NameToID("Front");
  EXPECT_NE(back, front);
  EXPECT_EQ(SortingLayer::IDToName(front), "Front");
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(back), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(0), 1);
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(front), 2);
  EXPECT_EQ(SortingLayer::NameToID("Nope"), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(99), 1);

  auto* r = world.CreateWith<SpriteRenderer>("Lamp");
  // Setting the id also changes the name, and the value then follows from the table.
  r->SetSortingLayerID(front);
  EXPECT_EQ(r->sortingLayerName, "Front");
  EXPECT_EQ(r->sortingLayerID(), front);
  EXPECT_EQ(r->sortingLayerValue(), 2);
}

// Default must exist as the fallback. It goes to the front when missing, so listed layers draw
// over it unless the table places it elsewhere.
TEST(SortingLayer, DefaultIsAddedFirstWhenMissing) {
  TestWorld world(RenderWorldOptions(10, 10));
  ASSERT_TRUE(SortingLayer::SetLayers({"Props", "Hud"}));
  EXPECT_THAT(RenderSystem::current()->sortingLayers().names(), ElementsAre("Default", "Props", "Hud"));
}

// A table is taken whole or not at all: after two refusals the names from the first call remain,
// with Default added.
TEST(SortingLayer, BadTablesAreRefusedAndTheOldOneKept) {
  TestWorld world(RenderWorldOptions(10, 10));
  ASSERT_TRUE(SortingLayer::SetLayers({"A", "B"}));
  EXPECT_FALSE(SortingLayer::SetLayers({"C", "C"}));
  EXPECT_FALSE(SortingLayer::SetLayers({"D", ""}));
  EXPECT_THAT(world.log().Errors(), ElementsAre("RENDER: sorting layer 'C' is listed twice",
                                                "RENDER: sorting layer names must not be empty"));
  EXPECT_THAT(RenderSystem::current()->sortingLayers().names(), ElementsAre("Default", "A", "B"));
}

// The defaults let a row name only what it tests: {"A"} is a root in Default at order 0 and z 0.
struct Placed {
  std::string name;
  std::string layer = "Default";
  int order = 0;
  float z = 0;
  std::string parent;  // "" for a root
};

// `renderers` is the creation order and `drawn` the expected order, first drawn first, so later
// names cover earlier ones.
struct OrderCase {
  std::string name;
  std::vector<Placed> renderers;  // created in this order
  std::vector<std::string> drawn;
};

class DrawOrder : public ::testing::TestWithParam<OrderCase> {};

// Renderers are told apart by their colour's red channel.
TEST_P(DrawOrder, FollowsLayerOrderDepthThenScene) {
  TestWorld world(RenderWorldOptions(100, 100));
  ASSERT_TRUE(SortingLayer::SetLayers({"Back", "Default", "Front"}));
  AddMainCamera(world);
  auto sprite = Sprite::Create(Texture::Solid(10, 10, {255, 255, 255, 255}), {}, {0.5f, 0.5f}, 10);
  std::map<std::string, GameObject*> objects;
  std::map<int, std::string> byRed;
  for (const Placed& p : GetParam().renderers) {
    // A parent must stand earlier in the list than its child, as at() throws for a name not yet
    // made.
    GameObject* o = world.CreateObject(p.name, p.parent.empty() ? nullptr : objects.at(p.parent));
    o->transform().SetPosition({0, 0, p.z});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingLayerName = p.layer;
    r->sortingOrder = p.order;
    // Numbers start at 1 and are divided by 255, so converting the colour back to bytes returns
    // the same number as a key.
    const int red = static_cast<int>(byRed.size()) + 1;
    r->color = Color(static_cast<float>(red) / 255.f, 0, 0, 1);
    byRed[red] = p.name;
    objects[p.name] = o;
  }
  world.Step();
  // An item with an unexpected red value adds an empty name through operator[], which then fails
  // the comparison.
  std::vector<std::string> drawn;
  for (const DrawItem& item : RenderSystem::current()->lastDrawList().items())
    drawn.push_back(byRed[Color32(item.color).r]);
  EXPECT_THAT(drawn, ElementsAreArray(GetParam().drawn));
}

// The keys apply in turn: layer, order, depth, scene order. C in Back comes first despite its
// order of 50, and z = 5 is drawn before 2 and -1 because farther comes first. Child is created
// last but follows Root1, ahead of Root2. In the unknown layer row A counts as Default with order
// 1, so it lands after B and before C in Front.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"LayerBeatsOrder", {{"A", "Front", 0}, {"B", "Default", 10}, {"C", "Back", 50}}, {"C", "B", "A"}},
        OrderCase{
            "OrderWithinALayer", {{"A", "Default", 2}, {"B", "Default", -1}, {"C", "Default", 0}}, {"B", "C", "A"}},
        OrderCase{"FarBeforeNear",
                  {{"A", "Default", 0, -1}, {"B", "Default", 0, 5}, {"C", "Default", 0, 2}},
                  {"B", "C", "A"}},
        OrderCase{"OrderBeatsDepth", {{"A", "Default", 1, 9}, {"B", "Default", 0, -9}}, {"B", "A"}},
        OrderCase{"SceneOrderBreaksTies", {{"A"}, {"B"}, {"C"}}, {"A", "B", "C"}},
        OrderCase{"ChildrenFollowTheirParent",
                  {{"Root1"}, {"Root2"}, {"Child", "Default", 0, 0, "Root1"}},
                  {"Root1", "Child", "Root2"}},
        OrderCase{
            "UnknownLayerDrawsAsDefault", {{"A", "Nope", 1}, {"B", "Default", 0}, {"C", "Front", 0}}, {"B", "A", "C"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(DrawOrder, UnknownLayerIsReportedOnce) {
  TestWorld world(RenderWorldOptions(100, 100));
  AddMainCamera(world);
  auto* r = world.CreateWith<SpriteRenderer>("Lamp");
  r->sprite = Sprite::Create(Texture::Solid(1, 1, {255, 255, 255, 255}));
  r->sortingLayerName = "Nope";
  // Three frames meet the same unknown name, yet one warning is expected.
  world.StepFrames(3);
  EXPECT_THAT(world.log().Texts(LogType::Warning),
              ElementsAre("RENDER: unknown sorting layer 'Nope', drawn in Default"));
}

// A draw source that adds one unit rectangle in its own colour, so its place in the list shows
// when it was called.
class RecordingSource : public IDrawSource {
 public:
  RecordingSource(int order, Color color) : order_(order), color_(color) {}
  int drawOrder() const override { return order_; }
  void AppendDrawItems(DrawList& list) override { list.Add(DrawItem::Rectangle({0, 0, 1, 1}, color_)); }

 private:
  int order_;
  Color color_;
};

// Each test gets a fresh world with a main camera and a sprite of 10 pixels at 10 per unit, one
// world unit wide and centred on its object.
class WhatIsDrawn : public ::testing::Test {
 protected:
  WhatIsDrawn() {
    camera_ = AddMainCamera(world_);
    sprite_ = Sprite::Create(Texture::Solid(10, 10, {255, 255, 255, 255}), {}, {0.5f, 0.5f}, 10);
  }
  SpriteRenderer* AddSprite(const std::string& name, Vector3 position, Color color = Color::white()) {
    auto* r = world_.CreateWith<SpriteRenderer>(name);
    r->transform().SetPosition(position);
    r->sprite = sprite_;
    r->color = color;
    return r;
  }
  // Runs a frame on each call, so changes made before it are seen and a second call shows the
  // following frame.
  std::vector<Color> DrawnColors() {
    world_.Step();
    std::vector<Color> colors;
    for (const DrawItem& item : RenderSystem::current()->lastDrawList().items()) colors.push_back(item.color);
    return colors;
  }

  // Declared first so that it is built before the constructor body uses it and is destroyed after
  // the sprite handle.
  TestWorld world_{RenderWorldOptions(100, 100)};
  Camera* camera_;
  std::shared_ptr<Sprite> sprite_;
};

TEST_F(WhatIsDrawn, ClearColourIsTheMainCameraBackground) {
  camera_->backgroundColor = Color::green();
  world_.Step();
  EXPECT_EQ(RenderSystem::current()->lastDrawList().clearColor(), Color::green());
  camera_->gameObject().SetActive(false);
  world_.Step();
  // Without a live main camera the clear colour falls back to black, but the list keeps the
  // screen's size.
  EXPECT_EQ(RenderSystem::current()->lastDrawList().clearColor(), Color::black());
  EXPECT_EQ(RenderSystem::current()->lastDrawList().width(), 100);
}

TEST_F(WhatIsDrawn, OnlyLiveRenderersInViewAndMask) {
  AddSprite("Shown", {0, 0, 0}, Color::red());
  AddSprite("Disabled", {0, 0, 0})->SetEnabled(false);
  AddSprite("Inactive", {0, 0, 0})->gameObject().SetActive(false);
  // The sprite's left edge is at 5.5 here and at 4.9 for JustInView, and the view's edge lies
  // between them. Culling has to use the sprite's extent: the centre at 5.4 is already outside.
  AddSprite("FarRight", {6, 0, 0});
  AddSprite("JustInView", {5.4f, 0, 0}, Color::green());
  AddSprite("OtherLayer", {0, 0, 0})->gameObject().SetLayer(5);
  // Clears bit 5 alone, so the other layers stay visible.
  camera_->cullingMask = ~(1 << 5);
  EXPECT_THAT(DrawnColors(), ElementsAre(Color::red(), Color::green()));
}

// What is live is kept between frames: each change after a drawn frame must show in the next.
// A red sprite under "Holder", then a green one that is always drawn.
TEST_F(WhatIsDrawn, NextFrameFollowsEveryChangeOfWhatIsLive) {
  using Change = std::function<void(GameObject& holder, SpriteRenderer& red)>;
  // `before` sets the state for a first frame and `change` alters it for a second. `redAfter`
  // tells whether red shows in the second; the first must show the opposite.
  struct Case {
    const char* name;
    Change before, change;
    bool redAfter;
  };
  // Cases with nothing to prepare start with red visible.
  const Change none = [](GameObject&, SpriteRenderer&) {};
  // Lives outside the table so that the lambda can fill it and the loop can clean it up.
  Ref<GameObject> hidden;
  const Case cases[] = {
      {"renderer disabled", none, [](GameObject&, SpriteRenderer& r) { r.SetEnabled(false); }, false},
      {"renderer enabled", [](GameObject&, SpriteRenderer& r) { r.SetEnabled(false); },
       [](GameObject&, SpriteRenderer& r) { r.SetEnabled(true); }, true},
      {"its object deactivated", none, [](GameObject&, SpriteRenderer& r) { r.gameObject().SetActive(false); }, false},
      {"parent deactivated", none, [](GameObject& h, SpriteRenderer&) { h.SetActive(false); }, false},
      {"parent activated", [](GameObject& h, SpriteRenderer&) { h.SetActive(false); },
       [](GameObject& h, SpriteRenderer&) { h.SetActive(true); }, true},
      {"moved under an inactive object", none,
       [this, &hidden](GameObject&, SpriteRenderer& r) {
         hidden = world_.CreateObject("Hidden");
         hidden->SetActive(false);
         r.transform().SetParent(&hidden->transform());
       },
       false},
      {"renderer destroyed", none, [](GameObject&, SpriteRenderer& r) { Destroy(&r); }, false},
      {"parent destroyed", none, [](GameObject& h, SpriteRenderer&) { Destroy(&h); }, false},
  };
  for (const Case& c : cases) {
    // Names the failing case, as all of them share the same checks.
    SCOPED_TRACE(c.name);
    GameObject* holder = world_.CreateObject("Holder");
    SpriteRenderer* red = world_.CreateWith<SpriteRenderer>("Red", holder);
    red->sprite = sprite_;
    red->color = Color::red();
    SpriteRenderer* green = AddSprite("Green", {0, 0, 0}, Color::green());
    // References rather than pointers, because a case may itself destroy the holder, and the
    // cleanup must be able to tell.
    const Ref<GameObject> made[] = {holder, &green->gameObject()};
    c.before(*holder, *red);
    const std::vector<Color> shown = DrawnColors();
    c.change(*holder, *red);
    const std::vector<Color> redAndGreen{Color::red(), Color::green()}, greenOnly{Color::green()};
    // Checking the first frame too proves that red really switched, and that a result kept from
    // that frame would be noticed.
    EXPECT_EQ(shown, c.redAfter ? greenOnly : redAndGreen);
    EXPECT_EQ(DrawnColors(), c.redAfter ? redAndGreen : greenOnly);
    // Removed at once, so the next case starts with only the camera. Red goes with its parent,
    // which may be the hidden object.
    for (const Ref<GameObject>& o : made)
      if (o) DestroyImmediate(o.get());
    if (hidden) DestroyImmediate(hidden.get());
  }
}

// A square view with a half extent of 5 reaches 5 times the root of 2, about 7.07, along x when
// turned by 45 degrees. The first sprite spans -7 to -6, which an upright view of that extent
// would miss; the second ends at -7.3, beyond the corner.
TEST_F(WhatIsDrawn, TurnedCameraCullsNothingItCanSee) {
  camera_->transform().SetEulerAngles({0, 0, 45});
  AddSprite("InCorner", {-6.5f, 0, 0}, Color::red());
  AddSprite("Beyond", {-7.8f, 0, 0}, Color::green());
  EXPECT_THAT(DrawnColors(), ElementsAre(Color::red()));
}

TEST_F(WhatIsDrawn, DrawSourcesFollowTheWorldByDrawOrder) {
  AddSprite("World", {0, 0, 0}, Color::white());
  // The two sources at -5 test the tie, which goes to the one added first. Even a negative order
  // does not move a source ahead of the world's own sprites.
  RecordingSource late(10, Color::red()), early(-5, Color::green()), alsoEarly(-5, Color::blue()),
      removed(0, Color::gray());
  RenderSystem& render = *RenderSystem::current();
  render.AddDrawSource(&late);
  render.AddDrawSource(&early);
  render.AddDrawSource(&removed);
  render.AddDrawSource(&alsoEarly);
  render.RemoveDrawSource(&removed);
  EXPECT_THAT(DrawnColors(), ElementsAre(Color::white(), Color::green(), Color::blue(), Color::red()));
  // The sources are locals that end before the fixture's world does, so they are taken out while
  // still alive.
  render.RemoveDrawSource(&late);
  render.RemoveDrawSource(&early);
  render.RemoveDrawSource(&alsoEarly);
}

TEST_F(WhatIsDrawn, DrawSourcesWithoutACamera) {
  camera_->SetEnabled(false);
  AddSprite("World", {0, 0, 0});
  RecordingSource hud(0, Color::red());
  RenderSystem::current()->AddDrawSource(&hud);
  // Added twice but expected once in the list.
  RenderSystem::current()->AddDrawSource(&hud);
  // The world's sprite needs a camera and drops out; the source is drawn without one.
  EXPECT_THAT(DrawnColors(), ElementsAre(Color::red()));
  EXPECT_EQ(world_.log().Errors().size(), 1u);
  RenderSystem::current()->RemoveDrawSource(&hud);
}

}  // namespace
}  // namespace engine
