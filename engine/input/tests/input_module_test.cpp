/*
 * Checks that input components load from scene data under their registered names and that enabling
 * them makes them reachable, through the raycaster registry or as the current event system. Both
 * tests build their own world without the pointer room, so its event system and raycaster do not
 * get in the way.
 */
#include "engine/core/find.h"
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

TEST(InputModule, SceneDataNamesTheComponentsAndTheirFields) {
  TestWorld world(InputWorldOptions());
  const BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "EventSystem", "components": [
      {"id": 2, "type": "EventSystem", "fields": {"pixelDragThreshold": 24}},
      {"id": 3, "type": "Physics2DRaycaster", "fields": {"eventMask": {"value": 5}}}]}
  ]})");
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();

  GameObject* o = Find("EventSystem");
  EXPECT_EQ(o->GetComponent<EventSystem>()->pixelDragThreshold, 24);
  // 5 sets bits 0 and 2; the mask is read from a nested object with its own value field.
  EXPECT_EQ(o->GetComponent<Physics2DRaycaster>()->eventMask.value, 5);
  EXPECT_EQ(EventSystem::current(), o->GetComponent<EventSystem>());
  EXPECT_EQ(Current<RaycasterRegistry>().Ordered(),
            (std::vector<IRaycaster*>{o->GetComponent<Physics2DRaycaster>()}));
}

TEST(InputModule, TheFirstEnabledEventSystemIsCurrent) {
  TestWorld world(InputWorldOptions());
  auto* first = world.CreateWith<EventSystem>("First");
  auto* second = world.CreateWith<EventSystem>("Second");
  EXPECT_EQ(EventSystem::current(), first);
  EXPECT_TRUE(world.log().Contains("INPUT: more than one EventSystem is enabled; First (EventSystem) stays current"))
      << ::testing::PrintToString(world.log().Texts());
  // Deactivating the object hands over to the second system at once, with no frame stepped.
  first->gameObject().SetActive(false);
  EXPECT_EQ(EventSystem::current(), second);
}

}  // namespace
}  // namespace engine::testing
