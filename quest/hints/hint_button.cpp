/*
 * Places the button once, at start, relative to the main camera; with no main camera only the
 * scale is set.
 */
#include "quest/hints/hint_button.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace GlobalScripts {

void HintButton::Start() { PlaceOnScreen(); }

void HintButton::PlaceOnScreen() {
  if (engine::Camera* camera = engine::Camera::main())
    transform().SetPosition(camera->ViewportToWorldPoint({0.93f, 0.89f, 5.f}));
  transform().SetLocalScale({0.8f, 0.8f, 0.8f});
}

}  // namespace GlobalScripts
