// UiSystem: the interface toolkit's frame work, current while it lives. Early in the frame it fits
// the root canvases to the screen; in the animation pass it rebuilds the layouts whose inputs
// changed (or were marked) and moves the scroll rects in unscaled time. Canvases, layout
// controllers and scroll rects register while enabled. Shown by tests/layout_test.cpp.
#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"
#include "engine/ui/fwd.h"

namespace engine {

class UiSystem final : public FrameSystem {
 public:
  UiSystem() = default;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The current context's interface system; nullptr when none is installed.
  static UiSystem* current() { return CurrentSlot<UiSystem>::instance; }

  void EarlyUpdate() override;
  void Animate() override;

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // Layout groups and fitters.
  void AddLayoutController(Behaviour& controller);
  void RemoveLayoutController(Behaviour& controller);
  void AddScrollRect(ScrollRect& scrollRect);
  void RemoveScrollRect(ScrollRect& scrollRect);

  void MarkLayoutForRebuild(RectTransform& root);
  // Rebuilds the layouts whose signature changed since their last rebuild, or marked ones.
  void UpdateLayouts();

 private:
  struct LayoutState {
    Ref<RectTransform> root;
    std::vector<float> signature;
  };

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Behaviour>> controllers_;
  std::vector<Ref<ScrollRect>> scrollRects_;
  std::vector<LayoutState> layouts_;
  std::vector<Ref<RectTransform>> marked_;
  CurrentScope<UiSystem> scope_{this};
};

}  // namespace engine
