#include "engine/render/camera.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Every camera of the loaded scenes (inactive ones too) in the order World::ForEachObject walks,
// as of one hierarchy version (versions are unique across worlds). Main thread.
struct CameraList {
  std::uint64_t version = 0;
  std::vector<Camera*> cameras;
};

const std::vector<Camera*>& Cameras(const World& world) {
  static CameraList list;
  if (list.version != world.hierarchyVersion()) {
    list.cameras.clear();
    world.ForEachObject(
        [](GameObject& o) {
          for (Camera* c : o.GetComponents<Camera>()) list.cameras.push_back(c);
        },
        true);
    list.version = world.hierarchyVersion();
  }
  return list.cameras;
}

}  // namespace

// The first enabled camera on an active object tagged "MainCamera", in the world's order
// (persistent scene first, then loaded scenes in load order).
Camera* Camera::main() {
  for (Camera* c : Cameras(Current<World>()))
    if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {std::round(rect.x * w), std::round(rect.y * h), std::round(rect.width * w), std::round(rect.height * h)};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1.f;
}

CameraProjection Camera::projection() const {
  return CameraProjection::Make(transform().position(), transform().rotation(), orthographicSize, pixelRect());
}

}  // namespace engine
