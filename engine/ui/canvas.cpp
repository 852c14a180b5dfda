/*
 * Registers an enabled canvas with the render and interface systems, fits a root canvas to the
 * screen, and draws its graphics through WalkCanvas. Each draw refreshes the rects first, so a new
 * screen size counts in that same draw. Root and sorting order are found by climbing the parents
 * on demand, so a moved or disabled canvas counts from the next query.
 */
#include "engine/ui/canvas.h"

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_draw_context.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The nearest enabled canvas strictly above the object.
Canvas* ParentCanvas(const GameObject& object) {
  // Starts at the parent, so a canvas does not find itself and the climb in rootCanvas comes to an
  // end.
  for (const GameObject* o = object.parent(); o; o = o->parent())
    for (Canvas* c : o->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

}  // namespace

void Canvas::Awake() { GetOrAddRectTransform(gameObject()); }

void Canvas::OnEnable() {
  // Remembered so that OnDisable removes the source from the system it was added to, even if
  // another is current by then.
  renderSystem_ = RenderSystem::current();
  if (renderSystem_) renderSystem_->AddDrawSource(this);
  if (UiSystem* ui = UiSystem::current()) ui->AddCanvas(*this);
  Refresh();
}

void Canvas::OnDisable() {
  if (renderSystem_) renderSystem_->RemoveDrawSource(this);
  renderSystem_ = nullptr;
  if (UiSystem* ui = UiSystem::current()) ui->RemoveCanvas(*this);
}

RectTransform& Canvas::rectTransform() { return GetOrAddRectTransform(gameObject()); }

bool Canvas::isRootCanvas() const { return ParentCanvas(gameObject()) == nullptr; }

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  while (Canvas* above = ParentCanvas(root->gameObject())) root = above;
  return *root;
}

bool Canvas::isSortingRoot() const { return overrideSorting || isRootCanvas(); }

int Canvas::renderOrder() const {
  // A root canvas is also a sorting root, so the climb stops there at the latest and ParentCanvas
  // is not null inside the loop. A plain nested canvas with order 5 under a root with order 2
  // reports 2.
  const Canvas* c = this;
  while (!c->isSortingRoot()) c = ParentCanvas(c->gameObject());
  return c->sortingOrder;
}

float Canvas::effectiveScaleFactor() { return rootCanvas().scaleFactor; }

void Canvas::Refresh() {
  if (isRootCanvas()) FitRootToScreen();
  rectTransform().ForceUpdateRectTransforms();
}

void Canvas::FitRootToScreen() {
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // An enabled scaler overwrites scaleFactor on every fit; otherwise the value set by code stays.
  if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    scaleFactor = scaler->ScaleFor(screen, Screen::dpi());
  // The screen size is divided by the factor below, so zero would give an infinite rect.
  if (!ENGINE_ASSERT(scaleFactor > 0, "Canvas: the scale factor must be positive")) scaleFactor = 1.f;
  RectTransform& rt = rectTransform();
  rt.anchorMin = rt.anchorMax = Vector2::zero();
  // A 540x960 screen at factor 0.5 gets a rect of 1080x1920 units, which the local scale brings
  // back to 540x960 pixels.
  rt.sizeDelta = screen / scaleFactor;
  rt.SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
  rt.SetRotation(Quaternion::identity());
  // The position is that of the pivot, so it is offset to put the rect's min corner at the
  // screen's origin: a centred pivot on 540x960 pixels lands at (270, 480).
  const Vector2 rectMin = Vector2::Scale(rt.pivot, rt.sizeDelta) * scaleFactor;
  rt.SetPosition({rectMin.x, rectMin.y, 0});
  rt.SyncPosition();
}

void Canvas::AppendDrawItems(DrawList& list) {
  // A nested canvas that does not sort itself adds nothing here; its graphics are drawn by the
  // walk of the canvas above and would otherwise appear twice.
  if (!isActiveAndEnabled() || !isSortingRoot()) return;
  Refresh();
  const float scale = effectiveScaleFactor();
  detail::WalkCanvas(*this, walkCache_, [&list, scale](const detail::GraphicVisit& v) {
    if (!v.visible) return;
    GraphicDrawContext context(list, v.alpha, v.clip, scale);
    v.graphic.AppendDrawItems(context);
  });
}

}  // namespace engine
