// A landscape screen for fitting tests: an orthographic camera 10.8 world units high, a
// persistent "UI" canvas 1080 units high (so one canvas unit is 0.01 world units on any screen),
// an inventory panel, a free area per preset and fitted boards, all from scene data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/context.h"
#include "engine/core/find.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_module.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/screen/fitting_box_activator.h"
#include "quest/screen/fitting_screen_info.h"
#include "quest/tests/quest_test_world.h"

namespace screen_test {

// The quest's test world with rendering, the interface toolkit, 2D physics and input as well.
inline engine::testing::TestWorldOptions Options() {
  engine::testing::TestWorldOptions options = quest_test::Options([](engine::TypeRegistry& registry) {
    engine::RegisterRenderComponents(registry);
    engine::RegisterUiComponents(registry);
    engine::RegisterPhysics2DComponents(registry);
    engine::RegisterInputComponents(registry);
  });
  options.install = [audio = options.install](engine::Context& context) {
    audio(context);
    engine::InstallRender(context);
    engine::InstallUi(context);
    engine::InstallPhysics2D(context);
    engine::InstallInput(context);
  };
  return options;
}

// Free areas: with the inventory shown 900 x 1000 units left of the middle (world -6..3); with it
// hidden the canvas width less 300 units, centred.
inline std::string SceneJson(std::string_view boards) {
  return fmt::format(R"({{"objects": [
    {{"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {{"position": [0, 0, -10]}},
     "components": [{{"type": "Camera", "fields": {{"orthographicSize": 5.4}}}}]}},
    {{"id": 10, "name": "UI", "components": [{{"type": "PersistGameObject"}}], "children": [
      {{"id": 11, "name": "Canvas", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}},
        {{"type": "CanvasScaler", "fields": {{"uiScaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}}}}],
       "children": [
        {{"id": 12, "name": "Inventory", "components": [{{"type": "RectTransform"}}, {{"type": "UIInventory"}}]}},
        {{"id": 13, "name": "FreeOn", "components": [{{"type": "RectTransform",
          "fields": {{"anchoredPosition": [-150, 0], "sizeDelta": [900, 1000]}}}}]}},
        {{"id": 14, "name": "FreeOff", "components": [{{"type": "RectTransform",
          "fields": {{"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [-300, 1000]}}}}]}},
        {{"id": 15, "name": "ScreenInfo", "components": [{{"type": "FittingScreenInfo",
          "fields": {{"presets": [{{"type": "InventoryOff", "infoRt": 14}}, {{"type": "InventoryOn", "infoRt": 13}}]}}}}]}}
      ]}}
    ]}}{}
  ]}})",
                     boards);
}

// A board with a box of the given width (centre offset cx) and a fitting strategy.
inline std::string Board(int id, std::string_view name, float width, float cx, std::string_view strategy,
                         std::string_view position = "[0, 0, 0]") {
  return fmt::format(R"(,
    {{"id": {}, "name": "{}", "transform": {{"position": {}}}, "components": [
      {{"type": "BoxCollider", "fields": {{"center": [{}, 0, 0], "size": [{}, 2, 1]}}}},
      {{"type": "FittingBoxActivator", "fields": {{"fitStrategy": "{}"}}}}]}})",
                     id, name, position, cx, width, strategy);
}

class Screen {
 public:
  explicit Screen(std::string_view boards, std::string_view size = "1920x1080") {
    engine::testing::TestWorldOptions options = Options();
    options.device.Set("screen", std::string(size));
    world = std::make_unique<engine::testing::TestWorld>(std::move(options));
    result = world->LoadSceneJson(SceneJson(boards));
  }

  engine::GameObject* Find(std::string_view path) const { return engine::Find(path); }
  engine::Transform& Transform(std::string_view path) const { return Find(path)->transform(); }
  FittingScreenInfo& Info() const { return *FittingScreenInfo::inst; }
  engine::GameObject& Panel() const { return UIInventory::Instance()->gameObject(); }

  std::unique_ptr<engine::testing::TestWorld> world;
  engine::BuildResult result;
};

}  // namespace screen_test
