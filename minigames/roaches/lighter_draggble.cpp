/*
 * Moves a roach by chains of coroutines in which each link starts the next: wait, stroll, return,
 * wait again. A press stops whatever chain is running, a drag turns finger movement into body
 * velocity, and the release picks the next chain from onPot and the distance from startPos. The
 * manager's winGame is read again after the waits, because the game may be won while a routine
 * sleeps.
 */
#include "minigames/roaches/lighter_draggble.h"

#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"
#include "minigames/roaches/lighters_rose_mini_game_manager.h"

namespace {

// Without a main camera every screen point maps to the origin, so a drag then yields no movement.
engine::Vector3 WorldPoint(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.f}) : engine::Vector3::zero();
}

// A heading over the whole turn: the drawn value is taken as radians.
engine::Quaternion RandomHeading() {
  return engine::Quaternion::Euler(0.f, 0.f, engine::Random::Range(-180.f, 180.f) * 180.f / std::numbers::pi_v<float>);
}

}  // namespace

void lighterDraggble::Start() {
  rb = GetComponent<engine::Rigidbody2D>();
  clickOn = true;
  startPos = transform().position();
}

// Clears old routines first, so that enabling again cannot leave two wander chains moving the same
// roach.
void lighterDraggble::OnEnable() {
  StopAllCoroutines();
  StartCoroutine(WaitToMove(engine::Random::Range(0.1f, 5.f)));
}

// Both colliders are optional, and only the first child is looked at: that is where the feeler
// sits.
void lighterDraggble::SetColliders(bool enabled) {
  if (auto* own = GetComponent<engine::CircleCollider2D>()) own->SetEnabled(enabled);
  if (transform().childCount() > 0)
    if (auto* child = transform().GetChild(0)->GetComponent<engine::CircleCollider2D>()) child->SetEnabled(enabled);
}

engine::Routine lighterDraggble::WaitToMove(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  StartCoroutine(RandMove());
}

engine::Routine lighterDraggble::WalkTo(engine::Vector3 target) {
  const engine::Quaternion heading = RandomHeading();
  const float speed = engine::Random::Range(0.5f, 1.5f);  // units per second
  // Position and heading advance together, but only the position ends the loop; the turn may still
  // be incomplete on arrival.
  while (!PuzzleSteps::Arrived(transform().position(), target)) {
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), heading, engine::Time::deltaTime() * speed));
    transform().SetPosition(PuzzleSteps::Step(transform().position(), target, speed));
    co_await engine::NextFrame();
  }
  // Lands on the exact target, which the comparison with startPos in OnPointerUp depends on.
  transform().SetPosition(target);
}

// Each axis shifts by at most 0.3, so the roach strays no more than about 0.42 from where it
// stood. Awaiting the walks, instead of starting them, keeps out, pause and back in order.
engine::Routine lighterDraggble::RandMove() {
  const engine::Vector3 p = transform().position();
  co_await WalkTo({p.x + engine::Random::Range(-0.3f, 0.3f), p.y + engine::Random::Range(-0.3f, 0.3f), p.z});
  co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 3.f));
  co_await WalkTo(startPos);
  StartCoroutine(WaitToMove(engine::Random::Range(0.1f, 3.f)));
}

void lighterDraggble::OnPointerDown(engine::PointerEventData& eventData) {
  // Also ends a pending escape or collider timer, not just the wandering.
  StopAllCoroutines();
  if (clickOn) fingerStart = WorldPoint(eventData.position);
}

void lighterDraggble::OnDrag(engine::PointerEventData& eventData) {
  fingerOffset = WorldPoint(eventData.position) - fingerStart;
  // A frozen clock (time scale 0) has no frame time to turn the offset into a speed.
  if (const float dt = engine::Time::deltaTime(); dt > 0.f) {
    // Speed is distance over frame time, raised by a tenth: 0.5 units in a 0.02 s frame give 27.5
    // units per second.
    newVelocity = fingerOffset * 1.1f / dt;
    if (rb) rb->velocity = {newVelocity.x, newVelocity.y};
  }
  // Moves the reference to the current finger point, so the next event measures only new movement.
  // It happens on a frozen clock too, which prevents a jump when time resumes.
  fingerStart = fingerStart + fingerOffset;
}

void lighterDraggble::OnPointerUp(engine::PointerEventData&) {
  clickOn = false;
  // Only the stored value is cleared; the body keeps its velocity and slides on.
  newVelocity = engine::Vector3::zero();
  // Has to start before SecToOnColliders. For a tap at home both wait 0.5 s, and the one started
  // later acts last, leaving the colliders on.
  StartCoroutine(SecToOffColliders());
  const engine::Vector3 p = transform().position();
  const bool atHome = p.x == startPos.x && p.y == startPos.y && p.z == startPos.z;
  if (!onPot && atHome)
    StartCoroutine(SecToOnColliders());
  else if (!onPot)
    MoveRoach();
  else if (Manager && !Manager->winGame)
    StartCoroutine(WaitToLeave());
  // Comes after the escape timer has started; if this release wins, WaitToLeave notices when it
  // wakes.
  if (Manager) Manager->Check();
}

engine::Routine lighterDraggble::SecToOffColliders() {
  co_await engine::WaitForSeconds(0.5f);
  SetColliders(false);
  clickOn = true;
}

engine::Routine lighterDraggble::SecToOnColliders() {
  co_await engine::WaitForSeconds(0.5f);
  // A won game keeps every roach out of reach, also one that was on its way home.
  if (!Manager || !Manager->winGame) SetColliders(true);
  clickOn = true;
  StartCoroutine(WaitToMove(engine::Random::Range(0.1f, 5.f)));
}

void lighterDraggble::MoveRoach() { StartCoroutine(MoveRoachCor(startPos, true)); }

// With offColliders true the run ends at home and the colliders return. With false it was the
// first leg of an escape, and MoveRoach adds the leg home.
engine::Routine lighterDraggble::MoveRoachCor(engine::Vector3 target, bool offColliders) {
  while (!PuzzleSteps::Arrived(transform().position(), target)) {
    transform().SetPosition(PuzzleSteps::Step(transform().position(), target, SpeedRoach));
    co_await engine::NextFrame();
  }
  transform().SetPosition(target);
  if (offColliders)
    StartCoroutine(SecToOnColliders());
  else
    MoveRoach();
}

engine::Routine lighterDraggble::WaitToLeave() {
  if (Manager && Manager->winGame) co_return;
  co_await engine::WaitForSeconds(secondToLeave);
  // Checked again because another roach's release may have won the game during the wait.
  if (Manager && Manager->winGame) co_return;
  LeaveRoach();
}

void lighterDraggble::LeaveRoach() {
  onPot = false;
  PuzzleSteps::Play(leaveSound);
  // Without a manager there is no leave point, so the first leg already leads home.
  StartCoroutine(MoveRoachCor(Manager ? Manager->positionToLeaveVector : startPos, false));
}

// Objects with other names leave onPot as it is. There is no exit handler: the mark is removed by
// touching "outPot" or by code that resets it.
void lighterRoach::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!parrentRoach) return;
  const std::string& name = other.gameObject().name();
  if (name == "potGlass")
    parrentRoach->onPot = true;
  else if (name == "outPot")
    parrentRoach->onPot = false;
}
