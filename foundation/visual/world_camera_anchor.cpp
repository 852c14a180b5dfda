/*
 * Places the object by local position from the camera's half-height and the screen ratio. A
 * rebuild runs only when the ratio moved by more than 0.001 or the anchor id differs from the
 * previous update's.
 */
#include "foundation/visual/world_camera_anchor.h"

#include <cmath>

#include "engine/core/device.h"

namespace Quor_common::General::Scripts {

void WorldCameraAnchor::Update() {
  const int height = engine::Screen::height();
  _screenRatio = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1.f;
  if (std::fabs(_screenRatio - _lastScreenRatio) > 0.001f || _anchorId != _lastAnchorId) Rebuild();
  _lastScreenRatio = _screenRatio;
  _lastAnchorId = _anchorId;
}

void WorldCameraAnchor::Rebuild() {
  const engine::Camera* camera = _camera.get();
  engine::Transform* own = _transform.get();
  if (!camera || !own) return;
  const float h = camera->orthographicSize;
  const int id = static_cast<int>(_anchorId);
  // Ids run row by row: BottomLeft is 6, so row 2 and column 0 give (-h * ratio, -h).
  const int row = id / 3, column = id % 3;
  const float y = row == 0 ? h : row == 1 ? 0.f : -h;
  const float x = column == 0 ? -h * _screenRatio : column == 1 ? 0.f : h * _screenRatio;
  _newPosition = {x, y, own->position().z};
  own->SetLocalPosition(_newPosition);
}

}  // namespace Quor_common::General::Scripts
