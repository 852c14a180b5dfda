/*
 * Tests which colliders the raycaster reports for a screen point, and in what order. HitsAt turns
 * one pointer position into the names of the objects hit, front first. One parameterised suite
 * varies layer, order and depth of two overlapping boxes; the other changes one condition at a
 * time on a single box. A last test reads the numbers inside a result.
 */
#include <functional>
#include <optional>

#include "engine/input/tests/input_fixture.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"

namespace engine::testing {
namespace {

using Names = std::vector<std::string>;

class Physics2DRaycasterTest : public InputTest {
 public:
  // Calls the raycaster directly, with no world step in between, so a change made by a test must
  // take effect at once. A result without an object becomes "none" instead of being dropped, and
  // so would fail the comparison.
  Names HitsAt(Vector2 screen) {
    PointerEventData data;
    data.position = screen;
    std::vector<RaycastResult> results;
    raycaster->Raycast(data, results);
    Names names;
    for (const RaycastResult& r : results) names.push_back(r.gameObject ? r.gameObject->name() : "none");
    return names;
  }
};

struct Sorting {
  std::string layer;
  int order = 0;
};

// The names give the depth: near is sorted at z = 0 and far at z = 5, and expected lists the front
// object first.
struct SortCase {
  std::string name;
  std::optional<Sorting> near, far;  // none: the object has no renderer
  Names expected;
};

class RaycastSorting : public Physics2DRaycasterTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(RaycastSorting, TopRendererFirstThenNearest) {
  // Position in this list ranks the layers: a later one lies in front, so "Front" with order 0
  // beats "Default" with order 9.
  ASSERT_TRUE(SortingLayer::SetLayers({"Back", "Default", "Front"}));
  for (auto [name, z, sorting] : {std::tuple{"Near", 0.f, GetParam().near}, {"Far", 5.f, GetParam().far}}) {
    GameObject* o = Box(name, {0, 0, z});
    // Without a sorting the box stays a bare collider, which must rank like a renderer on
    // "Default" with order 0: ahead of "Back" 9, behind "Default" 1.
    if (sorting) {
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sortingLayerName = sorting->layer;
      r->sortingOrder = sorting->order;
    }
  }
  EXPECT_EQ(HitsAt({100, 100}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastSorting,
    ::testing::Values(SortCase{"WithoutRenderersNearestFirst", std::nullopt, std::nullopt, {"Near", "Far"}},
                      SortCase{"SameSortingNearestFirst", Sorting{"Default", 2}, Sorting{"Default", 2}, {"Near", "Far"}},
                      SortCase{"HigherOrderBeatsDistance", Sorting{"Default", 0}, Sorting{"Default", 1}, {"Far", "Near"}},
                      SortCase{"LaterLayerBeatsOrder", Sorting{"Front", 0}, Sorting{"Default", 9}, {"Near", "Far"}},
                      SortCase{"NoRendererSortsAsDefaultOrderZero", std::nullopt, Sorting{"Back", 9}, {"Near", "Far"}},
                      SortCase{"NoRendererLosesToHigherOrder", std::nullopt, Sorting{"Default", 1}, {"Far", "Near"}}),
    [](const auto& info) { return info.param.name; });

// setup changes the scene after the target exists and before the ray is cast; hit says whether the
// target must still be found.
struct FilterCase {
  std::string name;
  std::function<void(Physics2DRaycasterTest&, GameObject& target)> setup;
  bool hit;
};

class RaycastFilter : public Physics2DRaycasterTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilter, HitsOnlyLiveCollidersInViewOnEventLayers) {
  GameObject* target = Box("Target", {0, 0, 0});
  GetParam().setup(*this, *target);
  EXPECT_EQ(HitsAt({100, 100}), GetParam().hit ? Names{"Target"} : Names{});
}

// "Plain" changes nothing and proves that the target is hit by default, so a miss in another case
// comes from its setup. In the viewport case the camera's rect starts at 0.6 of the 200 pixel
// width, that is at x = 120, which leaves the point at x = 100 outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastFilter,
    ::testing::Values(
        FilterCase{"Plain", [](auto&, GameObject&) {}, true},
        FilterCase{"DisabledCollider", [](auto&, GameObject& o) { o.GetComponent<BoxCollider2D>()->SetEnabled(false); },
                   false},
        FilterCase{"InactiveObject", [](auto&, GameObject& o) { o.SetActive(false); }, false},
        FilterCase{"LayerOutsideEventMask",
                   [](auto& t, GameObject& o) {
                     o.SetLayer(3);
                     // Clears bit 3 alone, so the other layers still receive events and only the
                     // target's layer is shut out.
                     t.raycaster->eventMask = ~(1 << 3);
                   },
                   false},
        FilterCase{"LayerTheCameraDoesNotDraw",
                   [](auto& t, GameObject& o) {
                     o.SetLayer(4);
                     t.camera->cullingMask = ~(1 << 4);
                   },
                   false},
        FilterCase{"BehindTheCamera", [](auto&, GameObject& o) { o.transform().SetPosition({0, 0, -11}); }, false},
        FilterCase{"PointOutsideTheCameraViewport", [](auto& t, GameObject&) { t.camera->rect = {0.6f, 0, 0.4f, 1}; },
                   false},
        FilterCase{"NoMainCamera", [](auto& t, GameObject&) { t.camera->gameObject().SetTag("Untagged"); }, false},
        FilterCase{"MovedCameraLooksElsewhere",
                   [](auto& t, GameObject&) { t.camera->transform().SetPosition({4, 0, -10}); }, false},
        FilterCase{"MovedCameraSeesTheMovedObject",
                   [](auto& t, GameObject& o) {
                     // Camera and target both move to x = 4, so the screen centre meets the box
                     // again; moving the camera alone, as in the case before, misses it.
                     t.camera->transform().SetPosition({4, 0, -10});
                     o.transform().SetPosition({4, 0, 3});
                   },
                   true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Physics2DRaycasterTest, ResultsCarryTheWorldPointAndDistance) {
  Box("Target", {1, 1, 2});
  PointerEventData data;
  // The box is two units wide and centred on (1, 1), so this off-centre point lies inside it and
  // shows that the hit point is reported, not the object's centre.
  data.position = ScreenOf(Vector3{1.5f, 0.5f, 0});
  std::vector<RaycastResult> results;
  raycaster->Raycast(data, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].module, raycaster);
  // The camera stands at z = -10 and the box at z = 2, hence 12; the world position below takes
  // its z from the box too, not from the 0 passed in above.
  EXPECT_FLOAT_EQ(results[0].distance, 12.f);
  EXPECT_EQ(results[0].worldPosition, Vector3(1.5f, 0.5f, 2));
  EXPECT_EQ(results[0].screenPosition, data.position);
}

}  // namespace
}  // namespace engine::testing
