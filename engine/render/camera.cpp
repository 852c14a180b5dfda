#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

Camera* Camera::main() {
  Camera* found = nullptr;
  Current<World>().ForEachObject(
      [&found](GameObject& o) {
        if (found || !o.CompareTag("MainCamera")) return;
        for (Camera* c : o.GetComponents<Camera>())
          if (c->isActiveAndEnabled()) {
            found = c;
            return;
          }
      },
      false);
  return found;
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
