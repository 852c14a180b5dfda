/*
 * Turns rings and glasses through evenly spaced poses and judges the two puzzles built from them.
 * A press advances the pose index at once and starts a coroutine that blends towards the new
 * rotation, with the collider off and a blocking object shown until it ends. A door ring adopts
 * its two markers before turning; afterwards the manager trades their references and checks the
 * names. Glasses are not judged after a turn: a press on the tumbler fires OnClick, and CheckOnWin
 * counts the upright ones when called.
 */
#include "minigames/rotating_slots/pose_ring.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

// A count of 4 gives 0, 90, 180 and 270 degrees. With 7 the step is 51, so the last pose stands at
// 306 and the way back to the first is 54. A count of 0 gives an empty list instead of a division
// by zero.
std::vector<engine::Quaternion> MakePoses(int count) {
  std::vector<engine::Quaternion> poses;
  const int step = count > 0 ? 360 / count : 0;
  for (int i = 0; i < count; ++i) poses.push_back(engine::Quaternion::Euler(0.f, 0.f, static_cast<float>(step * i)));
  return poses;
}

// With 4 poses, 2 is followed by 3 and 3 by 0.
int NextPose(int pose, int count) { return pose + 1 >= count ? 0 : pose + 1; }

// Poses are always applied to the starting rotation, not to the current one, so rounding does not
// build up over many turns. An index outside the list yields the starting rotation itself.
engine::Quaternion PoseRotation(const engine::Quaternion& orig, const std::vector<engine::Quaternion>& poses, int pose) {
  if (pose < 0 || pose >= static_cast<int>(poses.size())) return orig;
  return orig * poses[static_cast<std::size_t>(pose)];
}

// The share of the turn that has passed: 0.2 s into a turn of 0.5 s gives 0.4. A late frame is
// held at 1, and the equality test keeps the divisor from being zero.
float Progress(float begin, float end) {
  if (begin == end) return 0.f;
  return std::clamp((engine::Time::time() - begin) / (end - begin), 0.f, 1.f);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void DoorCirclesMiniGameController::Start() {
  collider = GetComponent<engine::CircleCollider2D>();
  // Must be read before the rotation is set below, since every pose is computed from it.
  origRot = transform().rotation();
  poses = MakePoses(posesCount);
  transform().SetRotation(PoseRotation(origRot, poses, pose));
}

void DoorCirclesMiniGameController::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  // Turn takes its target from `pose`, so the index has to move on before the coroutine starts.
  pose = NextPose(pose, posesCount);
  if (manager) {
    // All markers go to the neutral parent first, then Carry takes this ring's two; in the other
    // order toTemp would pull them off the ring again.
    manager->toTemp();
    manager->Carry(circlePos);
  }
  StartCoroutine(Turn());
}

// The ring's parent may be turned: the turn is set as the world rotation it is computed in.
engine::Routine DoorCirclesMiniGameController::Turn() {
  if (collider) collider->SetEnabled(false);
  if (manager) SetShown(manager->BlockCollider, true);
  const float begin = engine::Time::time(), end = begin + 0.5f;
  const engine::Quaternion from = transform().rotation();
  const engine::Quaternion to = PoseRotation(origRot, poses, pose);
  boards::PlayEffect(playSound);
  co_await engine::NextFrame();
  while (true) {
    // The rotation is set before the time is tested, so the last pass runs with progress 1 and
    // ends on the pose itself.
    transform().SetRotation(engine::Quaternion::Lerp(from, to, Progress(begin, end)));
    if (engine::Time::time() >= end) break;
    co_await engine::NextFrame();
  }
  if (manager) {
    // CheckWin reads the references, so they must be traded first.
    manager->Exchange(circlePos);
    manager->CheckWin();
  }
  if (collider) collider->SetEnabled(true);
  if (manager) SetShown(manager->BlockCollider, false);
}

void DoorCirclesMiniGameManager::toTemp() {
  engine::Transform* parent = tempCircle ? &tempCircle->transform() : nullptr;
  for (engine::Ref<engine::GameObject>* marker : {&childUpCircle1, &childUpCircle2, &childMiddleCircle1, &childMiddleCircle2,
                                                  &childDownCircle1, &childDownCircle2})
    if (*marker) (*marker)->transform().SetParent(parent);
}

// Without an object for the ring the markers stay where toTemp put them.
void DoorCirclesMiniGameManager::Carry(DoorCirclesMiniGameController::CirclePos ring) {
  using P = DoorCirclesMiniGameController::CirclePos;
  const engine::Ref<engine::GameObject>& circle = ring == P::Up ? circleUp : ring == P::Middle ? circleMiddle : cicleDown;
  const engine::Ref<engine::GameObject>& a = ring == P::Up ? childUpCircle1 : ring == P::Middle ? childMiddleCircle1 : childDownCircle1;
  const engine::Ref<engine::GameObject>& b = ring == P::Up ? childUpCircle2 : ring == P::Middle ? childMiddleCircle2 : childDownCircle2;
  if (!circle) return;
  if (a) a->transform().SetParent(&circle->transform());
  if (b) b->transform().SetParent(&circle->transform());
}

// The references describe places, so after a turn they must name the markers now standing there.
// If U1 is "b" and S1 is "w", a turn of the upper ring leaves childUpCircle1 at "w" and both
// childUpCircle2 and childMiddleCircle1 at "b". Going through all six keeps the doubled references
// equal.
void DoorCirclesMiniGameManager::Exchange(DoorCirclesMiniGameController::CirclePos ring) {
  using P = DoorCirclesMiniGameController::CirclePos;
  // U1, S1, S2, D2: the markers at the upper end, the two meeting points and the lower end.
  engine::GameObject* u1 = childUpCircle1.get();
  // Taken as plain pointers before the loop, because the loop overwrites the references they come
  // from.
  engine::GameObject* s1 = childUpCircle2.get();
  engine::GameObject* s2 = childMiddleCircle2.get();
  engine::GameObject* d2 = childDownCircle2.get();
  engine::GameObject* x = ring == P::Up ? u1 : ring == P::Middle ? s1 : s2;
  engine::GameObject* y = ring == P::Up ? s1 : ring == P::Middle ? s2 : d2;
  for (engine::Ref<engine::GameObject>* ref : {&childUpCircle1, &childUpCircle2, &childMiddleCircle1, &childMiddleCircle2,
                                               &childDownCircle1, &childDownCircle2}) {
    if (ref->get() == x)
      *ref = y;
    else if (ref->get() == y)
      *ref = x;
  }
}

void DoorCirclesMiniGameManager::CheckWin() {
  // Four tests cover all places, as the two references left out double the middle ones. An empty
  // reference never matches.
  auto named = [](const engine::Ref<engine::GameObject>& marker, const char* name) { return marker && marker->name() == name; };
  if (!named(childUpCircle1, "w") || !named(childMiddleCircle1, "b") || !named(childMiddleCircle2, "e") ||
      !named(childDownCircle2, "y") || won_)
    return;
  // Set before the event, so a handler that calls CheckWin again cannot fire it twice.
  won_ = true;
  onWin.Invoke();
  StartCoroutine(WinLater());
}

engine::Routine DoorCirclesMiniGameManager::WinLater() {
  co_await engine::WaitForSeconds(secAfterWin);
  onWinAfterSec.Invoke();
}

void GlassesMiniGamePart::Start() {
  collider = GetComponent<engine::CircleCollider2D>();
  origRot = transform().rotation();
  poses = MakePoses(posesCount);
  transform().SetRotation(PoseRotation(origRot, poses, pose));
  // The companion circle matches from the start; later it is updated only when a turn has ended.
  if (myCircle) myCircle->transform().SetRotation(transform().rotation());
}

void GlassesMiniGamePart::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  engine::Debug::Log("OnClick", this);
  pose = NextPose(pose, posesCount);
  StartCoroutine(Turn());
}

// Works like the door ring's turn, but lasts `delay` and ends without a check.
engine::Routine GlassesMiniGamePart::Turn() {
  if (collider) collider->SetEnabled(false);
  SetShown(blocker, true);
  const float begin = engine::Time::time(), end = begin + delay;
  const engine::Quaternion from = transform().rotation();
  const engine::Quaternion to = PoseRotation(origRot, poses, pose);
  co_await engine::NextFrame();
  while (true) {
    transform().SetRotation(engine::Quaternion::Lerp(from, to, Progress(begin, end)));
    if (engine::Time::time() >= end) break;
    co_await engine::NextFrame();
  }
  if (myCircle) myCircle->transform().SetRotation(transform().rotation());
  if (collider) collider->SetEnabled(true);
  SetShown(blocker, false);
}

// Without a tumbler colliderOnClick stays empty, which the collider methods below allow for.
void GlassesMiniGameManager::Start() {
  if (!tumbler) return;
  colliderOnClick = tumbler->AddComponent<GlassesMiniGameTumbler>();
  colliderOnClick->Manager = this;
  colliderOnClick->enable = true;
}

// The press locks the glasses and the tumbler before OnClick, and OnAllCollider unlocks them.
void GlassesMiniGameManager::GlassesMiniGameTumbler::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!enable || !Manager) return;
  Manager->OffAllCollider();
  Manager->OnClick.Invoke();
}

void GlassesMiniGameManager::OffAllCollider() {
  // A glass finds its collider in its own Start, so one that has not started yet is passed over.
  for (const engine::Ref<GlassesMiniGamePart>& glass : parts)
    if (glass && glass->collider) glass->collider->SetEnabled(false);
  if (colliderOnClick) colliderOnClick->enable = false;
}

void GlassesMiniGameManager::OnAllCollider() {
  for (const engine::Ref<GlassesMiniGamePart>& glass : parts)
    if (glass && glass->collider) glass->collider->SetEnabled(true);
  if (colliderOnClick) colliderOnClick->enable = true;
}

// Upright means pose 0, the starting rotation. Exactly three must be upright: two or four lead to
// OnContinue.
void GlassesMiniGameManager::CheckOnWin() {
  const auto upright = std::count_if(parts.begin(), parts.end(), [](const engine::Ref<GlassesMiniGamePart>& g) { return g && g->pose == 0; });
  if (upright == 3)
    OnWin.Invoke();
  else
    OnContinue.Invoke();
}
