// Renderer: base of what the camera draws in the world, while enabled on an active object. Draw
// order: sorting layer, sortingOrder, distance from the camera (far first), scene order. The layer
// is kept by name so the table may come after the scene; an unknown name draws in "Default" and is
// reported once. Shown by tests/draw_order_test.cpp.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/bounds.h"
#include "engine/render/fwd.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";  // a name of the sorting layer table
  int sortingOrder = 0;                      // within the layer, higher draws later

  int sortingLayerID() const;
  void SetSortingLayerID(int id);
  // The layer's place in the table; logs once when the name is unknown.
  int sortingLayerValue() const;

  // World-space extent of what the renderer draws.
  virtual Bounds bounds() const = 0;
  // Adds the renderer's items for the frame seen through `view`.
  virtual void AppendDrawItems(const CameraProjection& view, DrawList& list) = 0;

 protected:
  Renderer() = default;
  // Corners of a rect of the object's local x-y plane in world space: bottom-left,
  // bottom-right, top-right, top-left.
  std::array<Vector3, 4> WorldCorners(Rect local) const;
  static Bounds BoundsOf(const std::array<Vector3, 4>& corners);
  static std::array<Vector2, 4> ToScreen(const CameraProjection& view, const std::array<Vector3, 4>& corners);

 private:
  mutable std::string reportedLayer_;
};

}  // namespace engine
