/*
 * Loads interface scenes from JSON in a headless-style test world and checks what the loader
 * built. One test loads a whole canvas of widgets, steps the world, then reads back plain fields,
 * enums, references between objects and, by pressing a button, the event calls wired in the data.
 * The other loads one bad field at a time and compares the errors and the value left in the field.
 * Widgets are looked up by hierarchy path after loading, so the object names in the JSON and the
 * paths in the checks must change together.
 */
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/tests/ui_test_support.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using testing::TestWorld;
using testing::UiWorldOptions;

// Gives nullptr both when the path finds no object and when the object lacks the component, so a
// caller can also use it to ask whether a component is there.
template <class T>
T* Loaded(const char* path) {
  GameObject* o = Find(path);
  return o ? o->GetComponent<T>() : nullptr;
}

TEST(UiSceneData, LoadsWidgetsWithTheirFieldsAndReferences) {
  TestWorld world(UiWorldOptions(800, 600));
  const BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Canvas", "components": [
      {"type": "Canvas", "fields": {"sortingOrder": 3}},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 300],
                                          "matchWidthOrHeight": 0.5}},
      {"type": "GraphicRaycaster"}],
     "children": [
      {"id": 2, "name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}},
        {"type": "Image", "fields": {"color": [0, 0, 1, 1], "type": "Filled", "fillMethod": "Radial90",
                                     "fillAmount": 0.5, "raycastTarget": false}},
        {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 4, "top": 2}, "spacing": 3,
                                                   "childAlignment": "MiddleCenter"}}]},
      {"id": 3, "name": "Group", "components": [{"type": "RectTransform"}, {"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}]},
      {"id": 4, "name": "Sound", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Toggle", "fields": {"isOn": true, "group": 3}}]},
      {"id": 5, "name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": 6, "name": "Volume", "components": [
        {"type": "RectTransform"},
        {"type": "Slider", "fields": {"fillRect": 5, "maxValue": 1,
          "onValueChanged": [{"target": 2, "type": "Image", "call": "SetFillAmount", "dynamic": true}]}}]},
      {"id": 7, "name": "Mute", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "fields": {"colors": {"pressedColor": [1, 0, 0, 1]},
          "onClick": [{"target": 4, "type": "Toggle", "call": "SetIsOn", "arg": false},
                      {"target": 6, "type": "Slider", "call": "SetValue", "arg": 0.25}]}}]},
      {"id": 8, "name": "List", "components": [
        {"type": "RectTransform"}, {"type": "ScrollRect", "fields": {"content": 2, "movementType": "Clamped"}},
        {"type": "Text", "fields": {"text": "Title", "fontSize": 30, "alignment": "LowerRight"}}]}
     ]}
  ]})");
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  world.Step();

  auto* canvas = Loaded<Canvas>("Canvas");
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->sortingOrder, 3);
  // The 800x600 screen is twice the 400x300 reference on both axes, so the match value of 0.5
  // mixes two equal ratios and the factor is 2.
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 2);
  auto* panel = Loaded<Image>("Canvas/Panel");
  ASSERT_TRUE(panel);
  // At scale 2 the canvas measures 400x300 units. The panel's anchors stretch over all of it and
  // sizeDelta takes 20 off each axis, which leaves 380x280.
  EXPECT_EQ(panel->rectTransform().rect().size(), (Vector2{380, 280}));
  EXPECT_EQ(panel->fillMethod, Image::FillMethod::Radial90);
  EXPECT_FALSE(panel->raycastTarget);
  auto* group = Loaded<VerticalLayoutGroup>("Canvas/Panel");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->padding.left, 4);
  EXPECT_EQ(group->childAlignment, TextAnchor::MiddleCenter);
  auto* toggle = Loaded<Toggle>("Canvas/Sound");
  ASSERT_TRUE(toggle);
  // The scene names references by object id alone, and the type of the field picks the component:
  // 3 becomes a ToggleGroup here, while 5 and 2 become rect transforms below.
  EXPECT_EQ(toggle->group.get(), Loaded<ToggleGroup>("Canvas/Group"));
  auto* slider = Loaded<Slider>("Canvas/Volume");
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->fillRect.get(), &Loaded<Image>("Canvas/Fill")->rectTransform());
  EXPECT_EQ(Loaded<ScrollRect>("Canvas/List")->content.get(), &panel->rectTransform());
  EXPECT_EQ(Loaded<Text>("Canvas/List")->alignment, TextAnchor::LowerRight);

  auto* button = Loaded<Button>("Canvas/Mute");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->colors.pressedColor, Color::red());
  // One press runs both onClick entries. The toggle may go off because its group has
  // allowSwitchOff; without it Toggle::Set would turn the last one on again. The slider's new
  // value then travels through its own dynamic event to the panel, whose fill drops from the
  // loaded 0.5 to 0.25.
  button->Press();
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FLOAT_EQ(slider->value, 0.25f);
  EXPECT_FLOAT_EQ(panel->fillAmount, 0.25f);
}

// Values the interface cannot use are refused when the scene loads, naming the field, and the
// field keeps its default.
TEST(UiRegistration, OutOfRangeValuesAreLoadErrors) {
  struct Case {
    const char* component;
    const char* fields;
    const char* error;
  };
  // The font sizes cover a negative number, the value just below the lower limit and one above the
  // upper limit. The resolutions break one axis each.
  const Case cases[] = {
      {"CanvasScaler", R"({"referenceResolution": [0, 600]})",
       "SCENE: Test: Canvas (CanvasScaler).referenceResolution: expected a positive width and height"},
      {"CanvasScaler", R"({"referenceResolution": [800, -1]})",
       "SCENE: Test: Canvas (CanvasScaler).referenceResolution: expected a positive width and height"},
      {"Text", R"({"fontSize": -3})", "SCENE: Test: Canvas (Text).fontSize: expected a size from 1 to 1024"},
      {"Text", R"({"fontSize": 0})", "SCENE: Test: Canvas (Text).fontSize: expected a size from 1 to 1024"},
      {"Text", R"({"fontSize": 5000})", "SCENE: Test: Canvas (Text).fontSize: expected a size from 1 to 1024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    TestWorld world(UiWorldOptions(800, 600));
    // The pieces join into one object, for example a component of type Text with the fields
    // {"fontSize": 0}. The leading std::string is what makes + work on the literals.
    BuildResult result = world.LoadSceneJson(std::string(R"({"objects": [{"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": ")") + c.component + R"(", "fields": )" + c.fields + "}]}]}");
    // Comparing the whole list also proves that a bad value yields exactly one error.
    EXPECT_EQ(result.errors, std::vector<std::string>{c.error});
    // Each case adds only one of the two components, so the lookup of the other gives nullptr and
    // its check is skipped.
    if (auto* scaler = Loaded<CanvasScaler>("Canvas")) {
      EXPECT_EQ(scaler->referenceResolution, (Vector2{800, 600}));
    }
    if (auto* text = Loaded<Text>("Canvas")) {
      EXPECT_EQ(text->fontSize, 14);
    }
  }
}

}  // namespace
}  // namespace engine
