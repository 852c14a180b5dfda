// The layout contracts: elements report min, preferred and flexible sizes per axis (0 horizontal,
// 1 vertical; negative: no opinion) once CalculateLayoutInput ran on them and below; controllers
// size and place per axis, self controllers (fitters) before groups on an object; ignorers leave
// their parent's layout. Shown by tests/layout_test.cpp.
#pragma once

#include <vector>

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInput(int /*axis*/) {}
  virtual float GetMinSize(int axis) const = 0;
  virtual float GetPreferredSize(int axis) const = 0;
  virtual float GetFlexibleSize(int axis) const = 0;
  // The element with the highest priority that has an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
  // The controller's settings as numbers; a change marks its layout for a rebuild.
  virtual void AppendSettings(std::vector<float>& out) const = 0;
};

// Places its children (layout groups).
class ILayoutGroup : public ILayoutController {};
// Sizes its own rect (fitters).
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoresLayout() const = 0;
};

}  // namespace engine
