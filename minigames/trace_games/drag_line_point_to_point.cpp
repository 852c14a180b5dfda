/*
 * Turns one pointer's drag into a line that grows by a vertex per target reached. OnPointerDown
 * claims the pointer and aims at point 1; OnDrag moves the last vertex and tests it against the
 * box that TargetBox set; Connect adds a vertex and aims at the next point until the count exceeds
 * kPoints. curPointer ties the handlers together: while it is kIdle no drag counts, and lifting,
 * disabling or winning resets it. The vertex count doubles as the progress, so no separate index
 * is kept.
 */
#include "minigames/trace_games/drag_line_point_to_point.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"

namespace {

constexpr float kBox = 0.15f;     // half size of a target box
constexpr float kRaise = 1.5f;    // the line's end above the finger

}  // namespace

engine::Vector3 DragLinePointToPoint::PositionAt(int index) const {
  if (index < 0 || index >= static_cast<int>(Positions.size()) || !Positions[static_cast<std::size_t>(index)]) {
    engine::Debug::LogError("DragLinePointToPoint: no point " + std::to_string(index) + " in " + gameObject().path(),
                            this);
    return engine::Vector3::zero();
  }
  return Positions[static_cast<std::size_t>(index)]->localPosition();
}

void DragLinePointToPoint::SetFirstPoint() {
  if (!lineRenderer) return;
  if (lineRenderer->positionCount() == 0) lineRenderer->SetPositionCount(1);
  lineRenderer->SetPosition(0, PositionAt(0));
}

void DragLinePointToPoint::OnEnable() {
  if (lineRenderer) lineRenderer->SetPositionCount(1);
  SetFirstPoint();
  curPointer = kIdle;
}

void DragLinePointToPoint::TargetBox(int index) {
  const engine::Vector3 p = PositionAt(index);
  posToMoveMin = {p.x - kBox, p.y - kBox, 0.f};
  posToMoveMax = {p.x + kBox, p.y + kBox, 0.f};
}

bool DragLinePointToPoint::HasAllPoints() const {
  int set = 0;
  for (const engine::Ref<engine::Transform>& p : Positions)
    if (p) ++set;
  if (set >= kPoints && Positions.size() >= static_cast<std::size_t>(kPoints)) return true;
  engine::Debug::LogError("DragLinePointToPoint: 'Positions' of " + gameObject().path() + " holds " +
                              std::to_string(set) + " of " + std::to_string(kPoints) + " points",
                          this);
  return false;
}

void DragLinePointToPoint::OnPointerDown(engine::PointerEventData& eventData) {
  if (curPointer != kIdle || !lineRenderer) return;
  if (!HasAllPoints()) return;
  curPointer = eventData.pointerId;
  lineRenderer->SetPositionCount(2);
  lineRenderer->SetPosition(1, PositionAt(0));
  TargetBox(1);
}

void DragLinePointToPoint::OnDrag(engine::PointerEventData& eventData) {
  if (eventData.pointerId != curPointer || !lineRenderer) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.f});
  world.y += kRaise;
  engine::Transform* parent = transform().parent();
  // Positions and the target box are in local coordinates, so the world point is converted before
  // it is drawn or compared.
  engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  local.z = 0.f;
  lineRenderer->SetPosition(lineRenderer->positionCount() - 1, local);
  if (local.x >= posToMoveMin.x && local.x <= posToMoveMax.x && local.y >= posToMoveMin.y && local.y <= posToMoveMax.y) {
    Connect();
    PuzzleSteps::Play(connectSound);
  }
}

void DragLinePointToPoint::Connect() {
  // After the press the count is 2 and the target is point 1. Reaching it gives n = 3: vertex 1
  // stays where it connected, vertex 2 starts at point 1 and the target becomes point 2. Reaching
  // point 24 gives n = 26, which exceeds 25 and wins.
  const int n = lineRenderer->positionCount() + 1;
  lineRenderer->SetPositionCount(n);
  if (n > kPoints) {
    engine::Debug::Log("Win!");
    lineRenderer->SetPosition(kPoints, lineRenderer->GetPosition(kPoints - 1));
    OnWin.Invoke();
    // Disabling sets curPointer to kIdle, so the later release does not match in OnPointerUp and
    // the finished line stays.
    SetEnabled(false);
    return;
  }
  lineRenderer->SetPosition(n - 1, PositionAt(n - 2));
  TargetBox(n - 1);
}

void DragLinePointToPoint::OnPointerUp(engine::PointerEventData& eventData) {
  if (eventData.pointerId != curPointer) return;
  if (lineRenderer) lineRenderer->SetPositionCount(1);
  curPointer = kIdle;
}
