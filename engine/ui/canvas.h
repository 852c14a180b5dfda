// Canvas: the root of an interface tree, one screen-space draw source ordered by sortingOrder. A
// root canvas covers the screen at its scale factor (from a CanvasScaler when present), so world
// x-y below it are screen pixels; a nested canvas is drawn by the one above unless it overrides
// the sorting. Camera space is drawn like overlay. Shown by tests/canvas_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_source.h"
#include "engine/render/fwd.h"
#include "engine/ui/detail/canvas_walk.h"
#include "engine/ui/fwd.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour, public IDrawSource {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;                 // higher canvases are drawn and hit on top
  bool overrideSorting = false;         // a nested canvas that sorts itself
  float scaleFactor = 1.f;              // screen pixels per canvas unit (root canvases)
  float referencePixelsPerUnit = 100.f; // sprite pixels per unit that map to one canvas unit

  bool isRootCanvas() const;
  // The topmost enabled canvas above (or this one).
  Canvas& rootCanvas();
  // Draws and raycasts its own tree: a root canvas, or a nested one overriding the sorting.
  bool isSortingRoot() const;
  // The sorting order in effect: its own for sorting roots, else the drawing canvas's.
  int renderOrder() const;
  // The scale factor in effect: the root canvas's.
  float effectiveScaleFactor();

  RectTransform& rectTransform();

  // Root canvases: takes the scaler's factor and fits the rect to the screen; then brings the
  // rect transforms of the tree up to date.
  void Refresh();

  int drawOrder() const override { return renderOrder(); }
  void AppendDrawItems(DrawList& list) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitRootToScreen();
  RenderSystem* renderSystem_ = nullptr;  // where this source is added while enabled
  detail::WalkCache walkCache_;
};

}  // namespace engine
