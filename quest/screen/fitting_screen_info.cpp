/*
 * Picks the free rectangle that matches the inventory panel and answers size, edge and conversion
 * queries from it. The queries go through thisRt, which chooses a preset when none is active, so
 * even a plain getter can fire onPresetChanged. Canvas size comes from the rectangle's parent, and
 * the conversions pass through the camera's viewport coordinates.
 */
#include "quest/screen/fitting_screen_info.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "quest/inventory/ui_inventory.h"

void FittingScreenInfo::UpdatePreset() {
  UIInventory* panel = UIInventory::Instance();
  if (!panel) return;
  const Type wanted = panel->gameObject().activeInHierarchy() ? Type::InventoryOn : Type::InventoryOff;
  // Without this exit the search would run on each call. When no preset has the wanted type, the
  // active one stays.
  if (Preset* active = AcitvePreset(); active && active->type == wanted) return;
  for (Preset& preset : presets) {
    if (preset.type != wanted) continue;
    SetAcitvePreset(&preset);
    return;
  }
}

FittingScreenInfo::Preset* FittingScreenInfo::AcitvePreset() const {
  // presets is public and may shrink, so the index is checked on each read.
  if (_activePreset < 0 || _activePreset >= static_cast<int>(presets.size())) return nullptr;
  return const_cast<Preset*>(&presets[static_cast<std::size_t>(_activePreset)]);
}

void FittingScreenInfo::SetAcitvePreset(Preset* preset) {
  // A pointer that is not an element of presets, null included, leaves -1 and so clears the active
  // preset.
  int index = -1;
  for (std::size_t i = 0; i < presets.size(); ++i)
    if (&presets[i] == preset) index = static_cast<int>(i);
  if (index == _activePreset) return;
  // Set before the event, so listeners that ask for the active preset get the new one.
  _activePreset = index;
  onPresetChanged.Invoke();
}

engine::RectTransform* FittingScreenInfo::thisRt() {
  if (!AcitvePreset()) UpdatePreset();
  Preset* active = AcitvePreset();
  return active ? active->infoRt.get() : nullptr;
}

engine::RectTransform* FittingScreenInfo::parentRt() {
  engine::RectTransform* rt = thisRt();
  return rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
}

namespace {
// With no rectangle, sizes and positions read as 0.
engine::Rect RectOf(engine::RectTransform* rt) { return rt ? rt->rect() : engine::Rect::zero(); }
engine::Vector2 AnchoredOf(engine::RectTransform* rt) { return rt ? rt->anchoredPosition : engine::Vector2::zero(); }
}  // namespace

float FittingScreenInfo::CanvWid() { return RectOf(parentRt()).width; }
float FittingScreenInfo::CanvHei() { return RectOf(parentRt()).height; }
float FittingScreenInfo::VisWid() { return RectOf(thisRt()).width; }
float FittingScreenInfo::VisHei() { return RectOf(thisRt()).height; }
float FittingScreenInfo::VisMinX() { return AnchoredOf(thisRt()).x - VisWid() / 2; }
float FittingScreenInfo::VisMaxX() { return AnchoredOf(thisRt()).x + VisWid() / 2; }
float FittingScreenInfo::VisMinY() { return AnchoredOf(thisRt()).y - VisHei() / 2; }
float FittingScreenInfo::VisMaxY() { return AnchoredOf(thisRt()).y + VisHei() / 2; }
float FittingScreenInfo::VisMiddleX() { return AnchoredOf(thisRt()).x; }
float FittingScreenInfo::VisMiddleY() { return AnchoredOf(thisRt()).y; }

// Moves the origin from the canvas middle to its corner and scales to 0..1: on a canvas 800 wide,
// x = 200 gives (200 + 400) / 800 = 0.75. Canvas width and height are divisors and must not be 0.
engine::Vector3 FittingScreenInfo::CanvasToWorld(const engine::Camera& camera, engine::Vector3 point) {
  const float w = CanvWid();
  const float h = CanvHei();
  return camera.ViewportToWorldPoint({(point.x + w / 2) / w, (point.y + h / 2) / h, point.z});
}

// The inverse: 0.75 * 800 - 400 = 200.
engine::Vector3 FittingScreenInfo::WorldToCanvas(const engine::Camera& camera, engine::Vector3 point) {
  const float w = CanvWid();
  const float h = CanvHei();
  const engine::Vector3 v = camera.WorldToViewportPoint(point);
  return {v.x * w - w / 2, v.y * h - h / 2, v.z};
}

engine::Rect FittingScreenInfo::RectInWorldSpace(const engine::Camera& camera) {
  const engine::Vector3 lowerLeft = CanvasToWorld(camera, {VisMinX(), VisMinY(), 0});
  const engine::Vector3 upperRight = CanvasToWorld(camera, {VisMaxX(), VisMaxY(), 0});
  return engine::Rect::MinMaxRect(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
}

engine::Rect FittingScreenInfo::RectInLocalSpace(const engine::Camera& camera, const engine::Transform& transform) {
  const engine::Rect world = RectInWorldSpace(camera);
  // Only the corner is a point to transform; the size just needs dividing by the scale, so a world
  // width of 6 under scale 2 becomes 3.
  const engine::Vector3 corner = transform.InverseTransformPoint({world.x, world.y, 0});
  const engine::Vector3 scale = transform.lossyScale();
  return {corner.x, corner.y, world.width / scale.x, world.height / scale.y};
}

void FittingScreenInfo::OnPersistInit(PersistGameObject& /*persist*/) {
  // Set before UpdatePreset, since listeners such as FittingBoxActivator look the info up through
  // inst and return when it is null.
  inst = this;
  UpdatePreset();
}
