#include "engine/testing/pointer_room.h"

#include "engine/input/event_system.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/render/camera.h"

namespace engine::testing {

std::string PointerRoom::Objects(float halfHeight) {
  return R"({"id": 9001, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "fields": {"orthographicSize": )" +
         std::to_string(halfHeight) + R"(}}, {"type": "Physics2DRaycaster"}]},
    {"id": 9002, "name": "EventSystem", "components": [{"type": "EventSystem"}]})";
}

void PointerRoom::Build(float halfHeight) {
  GameObject* camera = world_.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0.f, 0.f, -10.f});
  camera->AddComponent<Camera>()->orthographicSize = halfHeight;
  camera->AddComponent<Physics2DRaycaster>();
  world_.CreateWith<EventSystem>("EventSystem");
}

InputSimulator& PointerRoom::finger() { return InputSystem::current()->simulator(); }

Vector2 PointerRoom::Screen(Vector3 world) {
  const Vector3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void PointerRoom::Settle(int extra, int limit, float dt) {
  for (int i = 0; i < limit && finger().busy(); ++i) world_.Step(dt);
  world_.StepFrames(extra, dt);
}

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

}  // namespace engine::testing
