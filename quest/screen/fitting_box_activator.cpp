/*
 * Fits a box collider's object to the free area in world units. FitSelf is the single entry:
 * enabling, preset changes and the timed check in Update all reach it, and it returns early unless
 * NeedToRefresh finds a new safe-area size or preset. It turns the free area's edges into world
 * points, measures the box and hands both to the strategy chosen by fitStrategy.
 */
#include "quest/screen/fitting_box_activator.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/game_object_extensions.h"
#include "foundation/utils/plon_utils.h"

namespace {
const engine::Vector3 kRight{1, 0, 0};
const engine::Vector3 kLeft{-1, 0, 0};
}  // namespace

// Before the first fit, and while no info or fitted preset exists, the answer is true. Presets are
// compared by address.
bool FittingBoxActivator::NeedToRefresh() const {
  const engine::Rect safe = engine::Screen::safeArea();
  if (!fittedScreenSize || fittedScreenSize->x != safe.width || fittedScreenSize->y != safe.height) return true;
  FittingScreenInfo* info = FittingScreenInfo::inst.get();
  return !fittedPreset || !info || fittedPreset != info->AcitvePreset();
}

void FittingBoxActivator::Initialize() {
  FittingScreenInfo* info = FittingScreenInfo::inst.get();
  // FitSelf calls this on each refit; the flag keeps the listener from being added twice.
  if (initialized || !info) return;
  info->onPresetChanged.AddListener(this, &FittingBoxActivator::FitSelf);
  initialized = true;
}

void FittingBoxActivator::FitSelf() {
  FittingScreenInfo* info = FittingScreenInfo::inst.get();
  if (!info || !NeedToRefresh()) return;
  const engine::Rect safe = engine::Screen::safeArea();
  // Stored before the checks below, so with a preset active a missing camera or collider is logged
  // once per size and preset, not at each timed check.
  fittedScreenSize = engine::Vector2{safe.width, safe.height};
  fittedPreset = info->AcitvePreset();
  Initialize();

  engine::RectTransform* area = info->thisRt();
  engine::Camera* camera = engine::Camera::main();
  engine::BoxCollider* box = thisBox();
  if (!area || !camera || !box) {
    engine::Debug::LogError(fmt::format("FittingBoxActivator at '{}': {} missing",
                                        GameObjectExtensions::GetHierarchyPath(gameObject()),
                                        !area ? "free area rectangle" : !camera ? "main camera" : "box collider"),
                            this);
    return;
  }
  const engine::Vector2 anchored = area->anchoredPosition;
  const float width = area->rect().width;
  const engine::Vector3 left = info->CanvasToWorld(*camera, {anchored.x - width / 2, anchored.y, 0});
  const engine::Vector3 right = info->CanvasToWorld(*camera, {anchored.x + width / 2, anchored.y, 0});
  const engine::Vector3 centre = info->CanvasToWorld(*camera, {anchored.x, anchored.y, 0});
  const float freeWidth = std::abs(right.x - left.x);
  const float boxWidth = std::abs(PlonUtils::GetBoxEdge(*box, kRight).x - PlonUtils::GetBoxEdge(*box, kLeft).x);

  if (fitStrategy == FittingStrategy::AlwaysCentering)
    FitCentred(freeWidth, boxWidth, centre);
  else
    FitDefault(freeWidth, boxWidth, left, right, centre);
}

void FittingBoxActivator::FitCentred(float freeWidth, float boxWidth, engine::Vector3 centre) {
  engine::Transform& t = *thisTransform();
  if (freeWidth < boxWidth) {
    // Replaces the old scale and does not multiply it: a free width of 6 and a box of 8 give 0.75.
    // Depth keeps scale 1.
    const float s = freeWidth / boxWidth;
    t.SetLocalScale({s, s, 1});
    engine::Debug::Log(fmt::format("Always Centering {}", s), this);
  } else {
    t.SetLocalScale({1, 1, 1});
  }
  // The box centre is measured after the scale is set, because scaling moves a centre that lies
  // off the object's origin. Height and depth stay as they were.
  const engine::Vector3 position = t.position();
  PlonUtils::SetPosByCustomPivot(t, {centre.x, position.y, position.z},
                                 PlonUtils::GetBoxEdge_inWorld(*thisBox(), engine::Vector3::zero()));
}

void FittingBoxActivator::FitDefault(float freeWidth, float boxWidth, engine::Vector3 left, engine::Vector3 right,
                                     engine::Vector3 centre) {
  engine::Transform& t = *thisTransform();
  engine::BoxCollider& box = *thisBox();
  // Goes back to a known pose first, so the test below does not depend on an earlier fit; this
  // also sets y and z to 0.
  t.SetPosition({centre.x, 0, 0});
  t.SetLocalScale({1, 1, 1});
  const bool inside =
      left.x < PlonUtils::GetBoxEdge_inWorld(box, kLeft).x && PlonUtils::GetBoxEdge_inWorld(box, kRight).x < right.x;
  if (freeWidth < boxWidth && !inside) {
    const float s = freeWidth / boxWidth;
    t.SetLocalScale({s, s, 1});
    engine::Debug::Log(fmt::format("Default {}", s), this);
  }
  if (inside) return;

  const float boxCentre = PlonUtils::GetBoxEdge_inWorld(box, engine::Vector3::zero()).x;
  const float leftFace = PlonUtils::GetBoxEdge_inWorld(box, kLeft).x;
  const float rightFace = PlonUtils::GetBoxEdge_inWorld(box, kRight).x;
  // Picks the area edge nearer to the box centre, then the box face nearer to that edge, and
  // shifts the object until they meet. With an area from -3 to 3 and a box from 0 to 4, the centre
  // 2 picks edge 3 and face 4, so the shift is -1 and the box ends at -1 to 3.
  const float edge = std::abs(left.x - boxCentre) < std::abs(right.x - boxCentre) ? left.x : right.x;
  const float face = std::abs(leftFace - edge) < std::abs(rightFace - edge) ? leftFace : rightFace;
  const engine::Vector3 position = t.position();
  t.SetPosition({position.x + (edge - face), position.y, position.z});
}

void FittingBoxActivator::Update() {
  FittingScreenInfo* info = FittingScreenInfo::inst.get();
  const float now = engine::Time::unscaledTime();
  if (now - lastFit > fitEach) {
    lastFit = now;
    if (info && NeedToRefresh()) engine::Debug::Log("Need to refresh fitting box", this);
    FitSelf();
  }
  // Runs each frame, outside the fitEach interval, so a change of the inventory panel fires
  // onPresetChanged and refits without waiting for the next check.
  if (FittingScreenInfo* current = FittingScreenInfo::inst.get()) current->UpdatePreset();
}

void FittingBoxActivator::OnDestroy() {
  // Otherwise the event would keep calling a destroyed object; the info itself may already be
  // gone.
  if (FittingScreenInfo* info = FittingScreenInfo::inst.get())
    info->onPresetChanged.RemoveListener(this, &FittingBoxActivator::FitSelf);
}
