/*
 * Runs the saw through a cycle of rest, lowering, cutting and rising, with coroutines for the
 * movement and pointer events for the input. A tap starts DownSaw, which probes each frame until
 * CheckByRaycast picks a mark or sends the saw back; drags then move it sideways, and Stroke turns
 * full passes into depth. The flags onStart and down gate the input: a tap needs the saw at rest,
 * a drag needs it lowered. UpSaw closes the cycle by restoring the stroke range and both flags.
 */
#include "minigames/saw_wood/saw_mini_game_controller.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"
#include "minigames/saw_wood/wood_mini_game.h"

namespace {

// The mark a probe hit names through its parent's decimal name.
int MarkIndex(const std::string& parentName) {
  // The whole name must be a number: "2" gives 2, while "2a", "Left" and an empty name give -1,
  // which the caller rejects as out of range.
  int n = -1;
  const char* end = parentName.data() + parentName.size();
  auto [ptr, ec] = std::from_chars(parentName.data(), end, n);
  if (ec != std::errc() || ptr != end) return -1;
  return n;
}

}  // namespace

// The rest position and range are captured once, so minX and maxX must be set before this runs;
// later shifts are undone from these copies.
void SawMiniGameController::Start() {
  collider = GetComponent<engine::PolygonCollider2D>();
  startPosition = transform().localPosition();
  origMinX = minX;
  origMaxX = maxX;
}

void SawMiniGameController::SetCollider(bool enabled) {
  if (collider) collider->SetEnabled(enabled);
}

void SawMiniGameController::OnPointerDown(engine::PointerEventData&) {
  if (!down && onStart) StartCoroutine(DownSaw());
}

engine::Routine SawMiniGameController::DownSaw() {
  // Cleared before the first wait, so a second tap during the descent cannot start another
  // DownSaw.
  onStart = false;
  SetCollider(false);
  while (true) {
    CheckByRaycast(engine::Vector2::down());
    if (hitWithColl) co_return;
    // Without a downPos the saw stays where it is and keeps probing.
    const engine::Vector3 target = downPos ? downPos->position() : transform().localPosition();
    transform().SetLocalPosition(PuzzleSteps::Step(transform().localPosition(), target, 7.f));
    co_await engine::NextFrame();
  }
}

void SawMiniGameController::CheckByRaycast(engine::Vector2 direction) {
  hitWithColl = false;
  if (!posForRaycast) return;
  const engine::Vector3 origin = posForRaycast->position();
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({origin.x, origin.y}, direction, drawLineSize)) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    const std::string& name = object.name();
    if (name == gameObject().name()) continue;
    if (name == "ColliderForSaw") {
      const std::string parentName = object.parent() ? object.parent()->name() : "";
      const int index = MarkIndex(parentName);
      if (index < 0 || index >= static_cast<int>(SawPoitns.size())) {
        engine::Debug::LogError("SawMiniGameController: no mark for the parent name '" + parentName + "' of " +
                                    object.path(),
                                this);
        // A badly named mark does not end the probe: a later hit, such as the board, can still
        // decide.
        continue;
      }
      WoodPointToSaw& mark = SawPoitns[static_cast<std::size_t>(index)];
      if (mark.curPoint >= static_cast<int>(mark.Points.size()) || !mark.Points[static_cast<std::size_t>(mark.curPoint)]) {
        // A mark already sawn through is cut no further: the saw rises as from the board.
        down = true;
        StartCoroutine(UpSaw());
        hitWithColl = true;
        return;
      }
      selectedWoodPoint = index;
      if (SawSprite) SawSprite->sortingOrder = mark.spriteOrderToChangeSaw;
      ToDepth(mark);
      down = true;
      SetCollider(true);
      hitWithColl = true;
      if (mark.curPoint > 0) {
        // Counts on the range being at its rest values: with -1..1 and curPoint 1 it becomes 0..2,
        // where the mark was left.
        minX += static_cast<float>(mark.curPoint);
        maxX += static_cast<float>(mark.curPoint);
      }
      return;
    }
    if (name == "Wood") {
      down = true;
      StartCoroutine(UpSaw());
      hitWithColl = true;
      return;
    }
  }
}

void SawMiniGameController::ToDepth(const WoodPointToSaw& mark) {
  const auto depth = static_cast<std::size_t>(mark.curPoint);
  if (depth < mark.Points.size() && mark.Points[depth]) StartCoroutine(ToPointSaw(mark.Points[depth]->position()));
}

engine::Routine SawMiniGameController::ToPointSaw(engine::Vector3 target) {
  while (true) {
    transform().SetPosition(PuzzleSteps::Step(transform().position(), target, 5.f));
    if (PuzzleSteps::Arrived(transform().position(), target)) {
      transform().SetPosition(target);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void SawMiniGameController::OnDrag(engine::PointerEventData& eventData) {
  if (!down || onStart) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.f});
  engine::Transform* parent = transform().parent();
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  const engine::Vector3 current = transform().localPosition();
  // Only x follows the finger; y and z stay, since ToPointSaw sets the depth.
  const engine::Vector3 target{engine::Mathf::Clamp(local.x, minX, maxX), current.y, current.z};
  transform().SetLocalPosition(PuzzleSteps::Step(current, target, 5.f));
  PuzzleSteps::PlayRandom(MoveSound);
  if (particle && !particle->isPlaying()) particle->Play();
  const float x = transform().localPosition().x;
  // An end counts from half a unit away: in a range of -1..1, x = -0.5 and x = 0.5 suffice. The
  // flags hold until both are set, so the order of the ends does not matter.
  if (x <= minX + 0.5f) endX = true;
  if (x >= maxX - 0.5f) startX = true;
  if (endX && startX) Stroke();
}

void SawMiniGameController::Stroke() {
  endX = startX = false;
  if (selectedWoodPoint < 0 || selectedWoodPoint >= static_cast<int>(SawPoitns.size())) return;
  WoodPointToSaw& mark = SawPoitns[static_cast<std::size_t>(selectedWoodPoint)];
  mark.hp -= 1;
  if (mark.hp > 0) return;
  minX += 1.f;
  maxX += 1.f;
  // Refilled after the last depth as well; a finished mark is told by curPoint = 3, not by hp.
  mark.hp = kStrokesPerDepth;
  mark.curPoint += 1;
  if (mark.curPoint < kDepths) {
    ToDepth(mark);
    return;
  }
  StartCoroutine(UpSaw());
  // Marked before its event, so that CheckOnWin bound to it counts this mark.
  mark.woodSawed = true;
  mark.woodSaw.Invoke();
  minX = origMinX;
  maxX = origMaxX;
}

engine::Routine SawMiniGameController::UpSaw() {
  minX = origMinX;
  maxX = origMaxX;
  SetCollider(false);
  while (true) {
    transform().SetLocalPosition(PuzzleSteps::Step(transform().localPosition(), startPosition, 5.f));
    co_await engine::NextFrame();
    if (!PuzzleSteps::Arrived(transform().localPosition(), startPosition)) continue;
    transform().SetLocalPosition(startPosition);
    SetCollider(true);
    // Both flags change only on arrival, so a tap during the rise does nothing. down must be false
    // before StartMoved, whose loop ends at once under a lowered saw.
    down = false;
    onStart = true;
    if (SawSprite) SawSprite->sortingOrder = 10;
    if (woodAccel) woodAccel->StartMoved();
    co_return;
  }
}

// Keeps no record of having fired: each call with every mark sawn invokes woodSaw2 again, and an
// empty list counts as sawn.
void SawMiniGameController::CheckOnWin() {
  for (const WoodPointToSaw& mark : SawPoitns)
    if (!mark.woodSawed) return;
  woodSaw2.Invoke();
}
