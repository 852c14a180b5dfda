/*
 * Places a button in a corner of the camera's view and cancels its parents' scale. CheckPos runs
 * the whole sequence: record the scale once, move, rescale, then note the position reached.
 * Enabling runs it at once and Update repeats it at intervals.
 */
#include "quest/ui_toggles/back_btn_position.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace {
constexpr float kCheckEach = 0.5f;  // unscaled seconds
constexpr float kViewDepth = 5.f;   // world units in front of the camera
}  // namespace

void BackBtnPosition::CheckPos() {
  // The scale must be recorded before SetScale overwrites it; later checks would otherwise shrink
  // or grow the button from its last result.
  if (origScale == engine::Vector3{-1, -1, -1}) origScale = thisTransform()->localScale();
  SetPos();
  SetScale();
  lastWorldPos = thisTransform()->position();
}

void BackBtnPosition::SetPos() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Debug::LogError("BackBtnPosition on '" + gameObject().name() + "': no main camera", this);
    return;
  }
  engine::Vector3 target;
  if (btnPostion == BtnPosition::Left)
    target = camera->ViewportToWorldPoint({0.07f, 0.11f, kViewDepth});
  else if (btnPostion == BtnPosition::Right)
    target = camera->ViewportToWorldPoint({0.77f, 0.11f, kViewDepth});
  engine::Transform& t = *thisTransform();
  const float z = usePredefinedZ ? predefinedZ : t.position().z;
  t.SetPosition({target.x, target.y, z});
}

void BackBtnPosition::SetScale() {
  engine::Transform& t = *thisTransform();
  const engine::Vector3 local = t.localScale();
  const engine::Vector3 world = t.lossyScale();
  if (world.x == 0 || world.y == 0) {
    engine::Debug::LogError("BackBtnPosition on '" + gameObject().name() + "': a parent is scaled to zero", this);
    return;
  }
  // local / world is the inverse of the parents' scale. Under a parent scaled by 2, a recorded 0.8
  // gives 0.8 / 1.6 * 0.8 = 0.4, which shows as 0.8 again. Depth is not corrected.
  t.SetLocalScale({local.x / world.x * origScale.x, local.y / world.y * origScale.y, origScale.z});
}

void BackBtnPosition::Update() {
  const float now = engine::Time::unscaledTime();
  if (now - lastCheck < kCheckEach) return;
  lastCheck = now;
  CheckPos();
}
