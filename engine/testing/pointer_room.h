// PointerRoom: the room every pointer test stands in (a main camera with a 2D raycaster, an event
// system) and the scripted finger aimed at world points and objects, or at objects by path as a
// script's "@Path" aims: tap, drag, hold, each played to its end before the call returns; and the
// device tilt. Build it into the active scene, or put its JSON entries into a scene text.
// Shown by engine/input/tests/pointer_room_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/fwd.h"
#include "engine/input/input_simulator.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/fwd.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

class PointerRoom {
 public:
  static constexpr int kCameraId = 9001;
  static constexpr int kEventSystemId = 9002;

  struct Built {
    Camera* camera = nullptr;
    Physics2DRaycaster* raycaster = nullptr;  // on the camera's object
    EventSystem* eventSystem = nullptr;
  };

  explicit PointerRoom(TestWorld& world) : world_(world) {}

  // The camera (id 9001, at z -10, `halfHeight` world units above and below the origin) and the
  // event system (9002) as JSON object entries, comma-separated, for a scene's "objects" list.
  static std::string Objects(float halfHeight = 5.f);
  // Creates the same two objects in the active scene.
  Built Build(float halfHeight = 5.f);

  InputSimulator& finger();
  // The screen pixel of a world point through the main camera.
  static Vector2 Screen(Vector3 world);
  // Where a script aims at the object: the centre of its interface rect, else its position
  // through the main camera. None for a path with no active object.
  static Vector2 ScreenOf(const GameObject& object);
  static std::optional<Vector2> ScreenOf(std::string_view path);
  // Steps frames of `dt` seconds until the finger is done (at most `limit`), then `extra` more.
  void Settle(int extra = 2, int limit = 600, float dt = 1.f / 60.f);

  void TapAt(Vector3 world, int fingerId = 0);
  void Tap(const GameObject& object, int fingerId = 0) { TapAt(object.transform().position(), fingerId); }
  void DragFromTo(Vector3 from, Vector3 to, float seconds = 0.3f, int fingerId = 0);
  // Drags from the object's position to a world point.
  void Drag(const GameObject& object, Vector3 to, float seconds = 0.3f, int fingerId = 0) {
    DragFromTo(object.transform().position(), to, seconds, fingerId);
  }
  void HoldAt(Vector3 world, float seconds, int fingerId = 0);
  void Hold(const GameObject& object, float seconds, int fingerId = 0) {
    HoldAt(object.transform().position(), seconds, fingerId);
  }
  // The same aimed by path ("Room/Door"); false, with nothing played, when a path has no active object.
  [[nodiscard]] bool Tap(std::string_view path, int fingerId = 0);
  [[nodiscard]] bool Drag(std::string_view fromPath, std::string_view toPath, float seconds = 0.3f, int fingerId = 0);
  [[nodiscard]] bool Hold(std::string_view path, float seconds, int fingerId = 0);
  // Sets the device acceleration and steps until the input system has read it.
  void Tilt(Vector3 acceleration);

 private:
  TestWorld& world_;
};

}  // namespace engine::testing
