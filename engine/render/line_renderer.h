// LineRenderer: a polyline through its positions (world space, or the object's local space),
// drawn as one solid quad per segment. Width and colour go from start to end along the line's
// length; each segment takes the colour at its middle. With loop the last point joins the
// first. Corners are not joined. Shown by tests/render_frame_test.cpp.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 1.f;  // world units
  float endWidth = 1.f;    // world units
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;  // false: positions are in the object's local space
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with zero points or drops the tail.
  void SetPositionCount(int count);
  // An index outside the line is an assert and changes nothing (zero is read).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points) { positions = points; }

  Bounds bounds() const override;
  void AppendDrawItems(const CameraProjection& view, DrawList& list) override;

 private:
  std::vector<Vector3> WorldPoints() const;
};

}  // namespace engine
