/*
 * Turns world points, objects and paths into screen pixels, hands the gesture to the input
 * simulator and steps the world until it has played. The finger and the aiming read the current
 * input system and main camera at each call, so both must exist before a gesture is made.
 */
#include "engine/testing/pointer_room.h"

#include "engine/core/find.h"
#include "engine/input/event_system.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine::testing {

// The ids repeat kCameraId and kEventSystemId by hand, so change them together. std::to_string
// writes six decimals: 5 becomes 5.000000.
std::string PointerRoom::Objects(float halfHeight) {
  return R"({"id": 9001, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "fields": {"orthographicSize": )" +
         std::to_string(halfHeight) + R"(}}, {"type": "Physics2DRaycaster"}]},
    {"id": 9002, "name": "EventSystem", "components": [{"type": "EventSystem"}]})";
}

PointerRoom::Built PointerRoom::Build(float halfHeight) {
  Built built;
  GameObject* camera = world_.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0.f, 0.f, -10.f});
  built.camera = camera->AddComponent<Camera>();
  built.camera->orthographicSize = halfHeight;
  built.raycaster = camera->AddComponent<Physics2DRaycaster>();
  built.eventSystem = world_.CreateWith<EventSystem>("EventSystem");
  return built;
}

InputSimulator& PointerRoom::finger() { return InputSystem::current()->simulator(); }

Vector2 PointerRoom::Screen(Vector3 world) {
  const Vector3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// The root canvas decides the mode, as a nested canvas is drawn with its root. An overlay rect is
// already in screen space, so it is converted with a null camera and can be aimed at without a
// main camera.
Vector2 PointerRoom::ScreenOf(const GameObject& object) {
  Camera* camera = Camera::main();
  if (auto* rect = object.GetComponent<RectTransform>()) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    const bool overlay = canvas && canvas->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay;
    if (overlay || camera) return RectTransformUtility::ScreenRect(*rect, overlay ? nullptr : camera).center();
  }
  return Screen(object.transform().position());
}

std::optional<Vector2> PointerRoom::ScreenOf(std::string_view path) {
  const GameObject* object = Find(path);
  if (!object) return std::nullopt;
  return ScreenOf(*object);
}

// The finger is checked before each step, so an idle one costs only the `extra` frames. The
// default limit of 600 frames at 1/60 s allows 10 seconds of gesture; reaching it ends the wait
// without a report.
void PointerRoom::Settle(int extra, int limit, float dt) {
  for (int i = 0; i < limit && finger().busy(); ++i) world_.Step(dt);
  world_.StepFrames(extra, dt);
}

// The simulator's answer is dropped here and in the other world-point gestures; the path overloads
// return it.
void PointerRoom::TapAt(Vector3 world, int fingerId) {
  finger().Tap(Screen(world), fingerId);
  Settle();
}

void PointerRoom::DragFromTo(Vector3 from, Vector3 to, float seconds, int fingerId) {
  finger().Drag(Screen(from), Screen(to), seconds, fingerId);
  Settle();
}

void PointerRoom::HoldAt(Vector3 world, float seconds, int fingerId) {
  finger().Hold(Screen(world), seconds, fingerId);
  Settle();
}

// Also false when the simulator refuses the gesture; no frame is stepped then.
bool PointerRoom::Tap(std::string_view path, int fingerId) {
  const std::optional<Vector2> at = ScreenOf(path);
  if (!at || !finger().Tap(*at, fingerId)) return false;
  Settle();
  return true;
}

// Both ends are resolved before the finger moves, so a missing target leaves nothing half pressed.
// The pixels are fixed at that moment: an object that moves during the drag is not followed.
bool PointerRoom::Drag(std::string_view fromPath, std::string_view toPath, float seconds, int fingerId) {
  const std::optional<Vector2> from = ScreenOf(fromPath), to = ScreenOf(toPath);
  if (!from || !to || !finger().Drag(*from, *to, seconds, fingerId)) return false;
  Settle();
  return true;
}

bool PointerRoom::Hold(std::string_view path, float seconds, int fingerId) {
  const std::optional<Vector2> at = ScreenOf(path);
  if (!at || !finger().Hold(*at, seconds, fingerId)) return false;
  Settle();
  return true;
}

// Zero extra frames: stepping stops as soon as the simulator is no longer busy.
void PointerRoom::Tilt(Vector3 acceleration) {
  finger().Tilt(acceleration);
  Settle(0);
}

}  // namespace engine::testing
