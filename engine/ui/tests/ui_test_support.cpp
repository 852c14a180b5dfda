/*
 * Builds the fixtures that the interface tests share. UiWorldOptions prepares a world that has
 * rendering and the interface installed; AddCanvas and AddRect then fill it with objects whose
 * geometry is set at once, without waiting for a frame. RenderLastFrame and ColorNear serve the
 * other end, turning the last draw list into pixels and comparing them with a tolerance.
 */
#include "engine/ui/tests/ui_test_support.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"

namespace engine::testing {

TestWorldOptions UiWorldOptions(int width, int height) {
  TestWorldOptions options;
  options.registerTypes = [](TypeRegistry& r) {
    RegisterRenderComponents(r);
    RegisterUiComponents(r);
  };
  options.install = [](Context& c) {
    InstallRender(c);
    InstallUi(c);
  };
  // The screen size travels as text, so 800 and 600 become "800x600".
  options.device.Set("screen", std::to_string(width) + "x" + std::to_string(height));
  return options;
}

Canvas* AddCanvas(TestWorld& world, std::string_view name, int sortingOrder) {
  GameObject* o = world.CreateObject(name);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  o->AddComponent<GraphicRaycaster>();
  // UiSystem refreshes root canvases early in each frame; doing it here lets a test use the canvas
  // before the first step.
  canvas->Refresh();
  return canvas;
}

RectTransform* AddRect(TestWorld& world, std::string_view name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = world.CreateObject(name, parent);
  RectTransform& rt = GetOrAddRectTransform(*o);
  // With both anchors on one point sizeDelta is the size itself, and with the pivot there too
  // anchoredPosition is the offset from the parent's corner.
  rt.anchorMin = rt.anchorMax = rt.pivot = Vector2::zero();
  rt.sizeDelta = size;
  rt.anchoredPosition = position;
  rt.SyncPosition();
  return &rt;
}

SoftwareRenderer RenderLastFrame() {
  SoftwareRenderer frame;
  // Without a render system the renderer is returned with nothing drawn into it.
  if (RenderSystem* system = RenderSystem::current()) frame.Render(system->lastDrawList());
  return frame;
}

PointerEventData PointerAt(Vector2 position) {
  PointerEventData data;
  data.position = data.pressPosition = position;
  return data;
}

::testing::AssertionResult ColorNear(Color32 a, Color32 e, int tolerance) {
  // The limit is inclusive and holds per channel: with a tolerance of 3, 250 matches 253 but not
  // 254.
  auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  if (near(a.r, e.r) && near(a.g, e.g) && near(a.b, e.b) && near(a.a, e.a)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int{a.r} << ", " << int{a.g} << ", " << int{a.b} << ", " << int{a.a}
                                       << "), expected (" << int{e.r} << ", " << int{e.g} << ", " << int{e.b} << ", "
                                       << int{e.a} << ")";
}

}  // namespace engine::testing
