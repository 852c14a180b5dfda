#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// The first enabled camera on an object tagged "MainCamera" in the active subtree of `object`,
// depth-first as World::ForEachObject walks.
Camera* FindMain(const GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.CompareTag("MainCamera"))
    for (Camera* c : object.GetComponents<Camera>())
      if (c->isActiveAndEnabled()) return c;
  for (const GameObject* child : object.children())
    if (Camera* c = FindMain(*child)) return c;
  return nullptr;
}

Camera* FindMain(const SceneData* scene) {
  if (!scene) return nullptr;
  for (const GameObject* root : scene->roots)
    if (Camera* c = FindMain(*root)) return c;
  return nullptr;
}

}  // namespace

// The world's order (persistent scene first, then loaded scenes in load order), stopping at
// the first match.
Camera* Camera::main() {
  const World& world = Current<World>();
  if (Camera* c = FindMain(world.FindScene(world.persistentSceneHandle()))) return c;
  for (int handle : world.loadedScenes())
    if (Camera* c = FindMain(world.FindScene(handle))) return c;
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
