/*
 * Tests how a press, release or click finds its receiver among an object and its parents. Each
 * test puts a collider on one object, attaches recorders, drives the simulated finger and compares
 * the shared journal with the expected order.
 */
#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

class EventBubbling : public InputTest {
 public:
  // Plays the whole tap out, so the journal is complete when this returns.
  void TapOn(const GameObject* o) {
    sim().Tap(ScreenOf(o));
    PlayOut();
  }
};

TEST_F(EventBubbling, EveryHandlerOfTheNearestHandlingObjectGetsTheEventInComponentOrder) {
  GameObject* root = world.CreateObject("Root");
  GameObject* mid = world.CreateObject("Mid", root);
  GameObject* leaf = Box("Leaf", {0, 0, 0}, {2, 2}, mid);
  Record<Recorder<Downs>>(root, "root");
  Record<Recorder<Downs, Clicks>>(mid, "mid1");
  Record<Recorder<Ups>>(mid, "mid-up");
  Record<Recorder<Downs>>(mid, "mid2");
  Record<Recorder<Clicks>>(mid, "mid3");

  TapOn(leaf);

  // Root's down recorder stays silent because Mid, which is nearer, handles the press. The journal
  // is grouped by event first, then by component order within Mid.
  EXPECT_EQ(journal, (Journal{"mid1 down", "mid2 down", "mid-up up", "mid1 click", "mid3 click"}));
}

TEST_F(EventBubbling, DisabledHandlersDoNotTakeEvents) {
  GameObject* parent = world.CreateObject("Parent");
  GameObject* leaf = Box("Leaf", {0, 0, 0}, {2, 2}, parent);
  // With its one handler disabled, Leaf counts as having none and the search goes on to Parent.
  Record<Recorder<Downs>>(leaf, "leaf")->SetEnabled(false);
  Record<Recorder<Downs>>(parent, "off")->SetEnabled(false);
  Record<Recorder<Downs>>(parent, "on");

  TapOn(leaf);

  EXPECT_EQ(journal, (Journal{"on down"}));
}

TEST_F(EventBubbling, WithoutDownHandlerTheClickHandlerTakesThePress) {
  GameObject* parent = world.CreateObject("Parent");
  GameObject* leaf = Box("Leaf", {0, 0, 0}, {2, 2}, parent);
  Record<Recorder<Clicks>>(parent, "parent");

  // Held for a frame without release, so the pointer data can be inspected during the press.
  sim().Press(ScreenOf(leaf));
  world.Step();
  const PointerEventData* data = eventSystem->pointerData(0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->pointerPress, parent);
  EXPECT_EQ(data->rawPointerPress, leaf);
  EXPECT_EQ(data->pointerPressRaycast.gameObject, leaf);
  sim().Release();
  PlayOut();

  EXPECT_EQ(journal, (Journal{"parent click"}));
}

TEST_F(EventBubbling, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  GameObject* button = Box("Button", {0, 0, 0});
  Record<Recorder<Downs, Clicks>>(button, "first")->throws = true;
  Record<Recorder<Downs, Clicks>>(button, "second");

  TapOn(button);

  EXPECT_EQ(journal, (Journal{"first down", "second down", "first click", "second click"}));
  const std::vector<std::string> errors = world.log().Errors();
  // One error for the down and one for the click.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("first failed"), std::string::npos) << errors[0];
  EXPECT_NE(world.log().messages().front().stack.find("Button"), std::string::npos) << "the handler is named";
}

}  // namespace
}  // namespace engine::testing
