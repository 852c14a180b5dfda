// Interface widgets driven end to end: scripted fingers through the input system, the event
// system and the graphic raycasters, with 2D colliders behind the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/input/input_module.h"
#include "engine/input/input_simulator.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/touch_screen_keyboard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/testing/pointer_room.h"
#include "engine/ui/tests/ui_test_support.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using testing::AddCanvas;
using testing::AddRect;
using testing::AddRectWith;
using testing::TestWorld;

// Extends the interface test options instead of replacing them: both callbacks are wrapped so that
// the original runs first and the physics and input parts are added after it.
testing::TestWorldOptions EventWorldOptions() {
  testing::TestWorldOptions options = testing::UiWorldOptions(200, 200);
  // Copied before the field is overwritten, so that the new callback can still call the old one.
  auto registerTypes = options.registerTypes;
  options.registerTypes = [registerTypes](TypeRegistry& r) {
    registerTypes(r);
    RegisterPhysics2DComponents(r);
    RegisterInputComponents(r);
  };
  auto install = options.install;
  options.install = [install](Context& c) {
    install(c);
    InstallPlatform(c);
    InstallPhysics2D(c);
    InstallInput(c);
  };
  return options;
}

// Records the clicks that reach a 2D collider.
class ClickCounter final : public Behaviour, public IPointerClickHandler {
 public:
  // Not owned, and used without a null check: it must be set before the first click arrives.
  int* clicks = nullptr;
  void OnPointerClick(PointerEventData&) override { ++*clicks; }
};

// A 200 x 200 screen: a main camera over the world (20 pixels per unit), an event system with a
// 2D raycaster, and a canvas.
class UiEventsTest : public ::testing::Test {
 protected:
  UiEventsTest() {
    // The camera and event system are set up before the canvas is added to the same world.
    room.Build();
    canvas = AddCanvas(world);
  }
  InputSimulator& finger() { return room.finger(); }
  // Finger calls script gestures that play over frames. A test has to let them finish here before
  // it checks the outcome.
  void PlayOut() { room.Settle(1); }
  // The position is relative to the parent, which is the canvas unless one is given. The listener
  // keeps the name as a pointer, so pass a literal or a string that outlives the button.
  Button* MakeButton(const char* name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
    auto* image = AddRectWith<Image>(world, name, parent ? parent : &canvas->gameObject(), position, size);
    auto* button = image->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
  int colliderClicks = 0;
  TestWorld world{EventWorldOptions()};
  // Needs the world at construction, so it has to stay declared after it.
  testing::PointerRoom room{world};
  Canvas* canvas = nullptr;
};

TEST_F(UiEventsTest, ATapByPathAimsAtTheCentreOfTheInterfaceRect) {
  MakeButton("Play", {20, 20}, {80, 40});
  MakeButton("Quit", {20, 100}, {80, 40});
  // The rect starts at (20, 100) and is 80 x 40, so its centre is (20 + 40, 100 + 20).
  EXPECT_EQ(testing::PointerRoom::ScreenOf("Canvas/Quit"), Vector2(60, 120));
  ASSERT_TRUE(room.Tap("Canvas/Quit"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Quit"}));
}

TEST_F(UiEventsTest, TapsClickTheTopmostButton) {
  MakeButton("Play", {20, 20}, {80, 40});
  Button* quit = MakeButton("Quit", {20, 100}, {80, 40});
  // The three taps are queued and played in order by one PlayOut. The second lands on no button
  // and must leave no entry.
  finger().Tap({50, 40});
  finger().Tap({150, 150});
  finger().Tap({50, 120});
  PlayOut();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Quit"}));

  // A higher canvas's image over the button takes the tap; without raycastTarget it does not.
  Canvas* popup = AddCanvas(world, "Popup", 10);
  Image* cover = AddRectWith<Image>(world, "Cover", &popup->gameObject(), {0, 0}, {200, 200});
  clicks.clear();
  finger().Tap({50, 120});
  PlayOut();
  EXPECT_TRUE(clicks.empty());
  cover->raycastTarget = false;
  finger().Tap({50, 120});
  PlayOut();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Quit"}));

  quit->SetInteractable(false);
  finger().Tap({50, 120});
  PlayOut();
  // The list was not cleared, so it still holds the click from before; the disabled button must
  // not add a second one.
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiEventsTest, InterfaceIsHitBeforeCollidersBehindIt) {
  GameObject* door = world.CreateObject("Door");  // world (0, 0): the screen's centre
  // At 20 pixels per unit this is 80 x 80 pixels around (100, 100), the same area the panel covers
  // later.
  door->AddComponent<BoxCollider2D>()->size = {4, 4};
  door->AddComponent<ClickCounter>()->clicks = &colliderClicks;
  finger().Tap({100, 100});
  PlayOut();
  // Shows that the door can be hit at all, so the unchanged count further down is due to the panel
  // in front of it.
  EXPECT_EQ(colliderClicks, 1);
  MakeButton("Panel", {60, 60}, {80, 80});
  finger().Tap({100, 100});
  PlayOut();
  EXPECT_EQ(colliderClicks, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Panel"}));
}

TEST_F(UiEventsTest, DraggingAScrollViewMovesItWithoutClickingItsButtons) {
  RectTransform* view = AddRect(world, "View", &canvas->gameObject(), {0, 0}, {200, 100});
  view->gameObject().AddComponent<Image>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  RectTransform* content = AddRect(world, "Content", &view->gameObject(), {0, 0}, {200, 400});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->horizontal = false;
  // Makes the content stay where the finger leaves it, so the offset can be compared with the drag
  // length.
  scroll->inertia = false;
  // The content is 400 tall and hangs from y 100, so its bottom is at -300 and the button's at
  // -300 + 320 = 20.
  MakeButton("Item", {0, 320}, {200, 80}, &content->gameObject());  // the top row: y 20 to 100 on screen
  world.Step();
  // The press lands on the button, so the drag has to reach the scroll rect above it in the
  // hierarchy, and the release must not count as a click.
  finger().Drag({100, 40}, {100, 90}, 0.5f);
  PlayOut();
  EXPECT_NEAR(content->anchoredPosition.y, 50, 2);  // the last step comes with the release
  EXPECT_TRUE(clicks.empty());
  // The button has moved up by 50 and now begins at y 70, so this tap still hits it. A plain tap
  // clicks even after an earlier drag.
  finger().Tap({100, 90});
  PlayOut();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Item"}));
}

TEST_F(UiEventsTest, SliderFollowsTheFingerAndTogglesFlip) {
  RectTransform* track = AddRect(world, "Slider", &canvas->gameObject(), {0, 100}, {200, 20});
  track->gameObject().AddComponent<Image>();
  auto* slider = track->gameObject().AddComponent<Slider>();
  RectTransform* fill = AddRect(world, "Fill", &track->gameObject(), {0, 0}, {0, 0});
  slider->fillRect = fill;
  finger().Press({50, 110});
  PlayOut();
  // The track is 200 wide from x 0, so 50 / 200 = .25. The finger stays down over PlayOut, and the
  // move to 150 continues the same press as a drag.
  EXPECT_NEAR(slider->value, .25f, 1e-3f);
  finger().MoveTo({150, 110});
  PlayOut();
  EXPECT_NEAR(slider->value, .75f, 1e-3f);
  finger().Release();
  PlayOut();

  auto* box = AddRectWith<Image>(world, "Box", &canvas->gameObject(), {0, 0}, {30, 30});
  auto* toggle = box->gameObject().AddComponent<Toggle>();
  finger().Tap({10, 10});
  PlayOut();
  // A new toggle starts on, so one tap turns it off.
  EXPECT_FALSE(toggle->isOn);
}

TEST_F(UiEventsTest, TappingAnInputFieldOpensTheKeyboard) {
  auto* background = AddRectWith<Image>(world, "Name", &canvas->gameObject(), {0, 0}, {200, 40});
  auto* field = background->gameObject().AddComponent<InputField>();
  finger().Tap({100, 20});
  PlayOut();
  TouchScreenKeyboard& keyboard = Current<TouchScreenKeyboard>();
  ASSERT_TRUE(keyboard.active());
  // The line break ends the editing: it does not become part of the text, and the field loses its
  // focus.
  keyboard.Type("Ann\n");
  // The field takes over what was typed during the next frame.
  world.Step();
  EXPECT_EQ(field->text, "Ann");
  EXPECT_FALSE(field->isFocused());
}

TEST_F(UiEventsTest, AnEventTriggerHearsThePressAndTheReleaseOfAHold) {
  auto* arrow = AddRectWith<Image>(world, "Arrow", &canvas->gameObject(), {20, 20}, {40, 40});
  auto* trigger = arrow->gameObject().AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  trigger->onPointerDown.AddListener([&] { heard.push_back("down"); });
  trigger->onPointerUp.AddListener([&] { heard.push_back("up"); });
  finger().Hold({40, 40}, 0.5f);
  // Ten frames are shorter than the half second hold, so the press has been heard but the release
  // has not.
  world.StepFrames(10);
  EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
  PlayOut();
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace engine
