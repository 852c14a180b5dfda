/*
 * Moves the wood under the saw in two ways, by device tilt or by finger, both clamped to a local x
 * range. The tilt version runs a routine that ends when the wood is touched or the saw comes down,
 * and StartMoved has to start it again, on release or at the end of the saw's rise. Both versions
 * also send the saw up through its own UpSaw.
 */
#include "minigames/saw_wood/wood_mini_game.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"
#include "minigames/saw_wood/saw_mini_game_controller.h"

namespace {

// Without a camera each point is zero, so a drag gives no offset.
engine::Vector3 WorldPoint(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.f}) : engine::Vector3::zero();
}

void RaiseSaw(const engine::Ref<SawMiniGameController>& saw) {
  if (saw) saw->StartCoroutine(saw->UpSaw());
}

}  // namespace

void WoodMiniGameAccelerometer::StartMoved() {
  // Release and the saw's rise can both ask for a start; a second copy would double the speed.
  if (!moved_.isRunning()) moved_ = StartCoroutine(Moved());
}

engine::Routine WoodMiniGameAccelerometer::Moved() {
  while (!touched && !(sawController && sawController->down)) {
    const float dt = engine::Time::deltaTime();
    // Approaches the sensor value by at most coef per second, which smooths out jolts.
    accel = engine::Mathf::MoveTowards(accel, engine::Input::acceleration().x, coef * dt);
    engine::Vector3 p = transform().localPosition();
    p.x = engine::Mathf::Clamp(p.x + accel * speed * dt, minX, maxX);
    transform().SetLocalPosition(p);
    co_await engine::NextFrame();
  }
}

void WoodMiniGameAccelerometer::OnPointerDown(engine::PointerEventData&) { touched = true; }

void WoodMiniGameAccelerometer::OnPointerUp(engine::PointerEventData&) {
  if (touched) {
    touched = false;
    StartMoved();
  }
  RaiseSaw(sawController);
}

void WoodMiniGameWithoutAccel::OnPointerDown(engine::PointerEventData& eventData) {
  fingerStart = WorldPoint(eventData.position);
  pressLocal_ = transform().localPosition();
}

// The wood follows the finger's offset since the press, taken into its parent's space.
void WoodMiniGameWithoutAccel::OnDrag(engine::PointerEventData& eventData) {
  if (sawController && sawController->down) RaiseSaw(sawController);
  const engine::Vector3 world = WorldPoint(eventData.position);
  fingerOffset = world - fingerStart;
  engine::Transform* parent = transform().parent();
  // Subtracting two converted points cancels the parent's position but keeps its rotation and
  // scale: under a parent scaled by 2, one world unit becomes 0.5.
  const engine::Vector3 localOffset =
      parent ? parent->InverseTransformPoint(world) - parent->InverseTransformPoint(fingerStart) : fingerOffset;
  const engine::Vector3 current = transform().localPosition();
  // Measured from the position at the press, so lag from the limited step does not add up.
  const engine::Vector3 target{engine::Mathf::Clamp(pressLocal_.x + localOffset.x, minX, maxX), current.y, current.z};
  transform().SetLocalPosition(PuzzleSteps::Step(current, target, 5.f));
}

void WoodMiniGameWithoutAccel::OnPointerUp(engine::PointerEventData&) { RaiseSaw(sawController); }
