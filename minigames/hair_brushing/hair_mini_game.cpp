/*
 * Turns pointer events and trigger contacts into progress through three stages of brushing. A
 * catcher on each curl's collider object sets the curl's grabbed flag; while it is set, the curl's
 * Update turns the bones after the brush, and losing contact starts a routine that brings them
 * back to rest. When the brush enters a zone, it reads those flags through the manager's lists and
 * swaps the stage's objects. The link between the parts is by object name: "point" and the two
 * zone names must match the scene.
 */
#include "minigames/hair_brushing/hair_mini_game.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"

namespace {

// An index past the end or an empty entry is skipped, so a stage may lack its hair or its styled
// hair.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool value) {
  if (index < list.size() && list[index]) list[index]->SetActive(value);
}

// Empty entries count as caught, and an empty list gives true, so a stage without curls is
// finished by its zone alone.
bool AllGrabbed(const std::vector<engine::Ref<HairMiniGameCurl>>& curls) {
  return std::all_of(curls.begin(), curls.end(),
                     [](const engine::Ref<HairMiniGameCurl>& curl) { return !curl || curl->grabbed; });
}

}  // namespace

void HairMiniGameCurl::HairCurlCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  if (manager && other.gameObject().name() == "point") manager->grabbed = true;
}

void HairMiniGameCurl::HairCurlCollider::OnTriggerExit2D(engine::Collider2D& other) {
  if (!manager || other.gameObject().name() != "point") return;
  // Cleared first, so that Update stops pulling the bones while the routine turns them back.
  manager->grabbed = false;
  manager->goToStart();
}

// Takes the bones' world rotations as the rest pose, replacing loaded values, so the bones must
// not have been turned before this runs.
void HairMiniGameCurl::Start() {
  if (boneForMove) startPos = boneForMove->rotation();
  if (boneForMove2) startPos2 = boneForMove2->rotation();
  if (boneForMove3) startPos3 = boneForMove3->rotation();
  if (myCollider) myCollider->AddComponent<HairCurlCollider>()->manager = this;
}

void HairMiniGameCurl::OnEnable() {
  // The dot product of two unit quaternions is the cosine of half the angle between them. A rest
  // pose turned by 45 degrees gives about 0.924 and springs back; one within about 0.16 degrees of
  // identity does not. The first bone decides for all three.
  if (engine::Quaternion::Dot(startPos, engine::Quaternion::identity()) > 0.999999f) return;
  goToStart();
}

void HairMiniGameCurl::goToStart() {
  if (gameObject().activeInHierarchy()) StartCoroutine(goToStartPosition());
}

void HairMiniGameCurl::Update() {
  if (!grabbed || !hairBrush) return;
  const engine::Vector3 b = hairBrush->position();
  const float z = transform().position().z;
  const float dt = engine::Time::deltaTime();
  for (auto [bone, boneSpeed] : {std::pair{boneForMove.get(), speed1}, std::pair{boneForMove2.get(), speed2},
                                 std::pair{boneForMove3.get(), speed3}}) {
    if (!bone) continue;
    const engine::Vector3 p = bone->position();
    const engine::Vector3 target{b.x - p.x, b.y - p.y, z - p.z};
    // Moves the tip of the unit direction towards the offset to the brush. With offset (0, -2),
    // speed 2 and a 0.02 s frame, (1, 0) moves 0.04 to about (0.982, -0.036); the rotation then
    // keeps just its direction.
    const engine::Vector3 right = engine::Vector3::MoveTowards(bone->right(), target, boneSpeed * dt);
    bone->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::right(), right));
  }
}

engine::Routine HairMiniGameCurl::goToStartPosition() {
  // Off until the end, so that "point" cannot catch the curl halfway back.
  if (myCollider) myCollider->SetActive(false);
  const float begin = engine::Time::time();
  const float end = begin + speed;
  const std::pair<engine::Ref<engine::Transform>, engine::Quaternion> bones[] = {
      {boneForMove, startPos}, {boneForMove2, startPos2}, {boneForMove3, startPos3}};
  while (true) {
    const float now = engine::Time::time();
    const float t = PuzzleSteps::Progress(begin, end, now);
    // Blends from the current rotation, not from the one at the start, so t is a share of the turn
    // still left.
    for (const auto& [bone, rest] : bones)
      if (bone) bone->SetRotation(engine::Quaternion::Lerp(bone->rotation(), rest, t));
    if (now >= end) break;
    co_await engine::NextFrame();
  }
  // Sets the exact rest pose, free of any remainder from the blending.
  for (const auto& [bone, rest] : bones)
    if (bone) bone->SetRotation(rest);
  if (myCollider) myCollider->SetActive(true);
}

void HairMiniGameHairbrush::OnEnable() {
  // A zero startPos stands for "not recorded yet", so the first enabling leaves the brush where
  // the scene put it.
  if (startPos != engine::Vector3::zero()) transform().SetPosition(startPos);
  if (colliderToGrab) colliderToGrab->SetEnabled(false);
}

void HairMiniGameHairbrush::OnPointerDown(engine::PointerEventData&) {
  if (colliderToGrab) colliderToGrab->SetEnabled(true);
}

void HairMiniGameHairbrush::OnDrag(engine::PointerEventData& eventData) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.f});
  transform().SetPosition({world.x, world.y, 0.f});
}

void HairMiniGameHairbrush::OnEndDrag(engine::PointerEventData&) {
  transform().SetPosition(startPos);
  if (colliderToGrab) colliderToGrab->SetEnabled(false);
}

void HairMiniGameHairbrush::OnPointerUp(engine::PointerEventData&) {
  if (colliderToGrab) colliderToGrab->SetEnabled(false);
}

// Acts on entry alone: a brush that arrives with a curl loose must leave the zone and come in
// again. Raising curLevel to 1 cannot set off the check for stage 2 in the same call, and the last
// stage ends by switching off the brush, with curLevel left at 2.
void HairMiniGameHairbrush::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!manager) return;
  HairMiniGameManager& m = *manager;
  const std::string& zone = other.gameObject().name();
  if (zone == "RightZoneForHairs") {
    if (m.curLevel == 0 && AllGrabbed(m.HairsLevel0)) {
      SetActive(m.Hairs, 0, false);
      SetActive(m.HairsDecors, 0, true);
      SetActive(m.Hairs, 1, true);
      m.curLevel = 1;
    }
    if (m.curLevel == 2 && AllGrabbed(m.HairsLevel2)) {
      SetActive(m.Hairs, 2, false);
      SetActive(m.HairsDecors, 2, true);
      gameObject().SetActive(false);
    }
  } else if (zone == "LeftZoneForHairs" && m.curLevel == 1 && AllGrabbed(m.HairsLevel1)) {
    SetActive(m.Hairs, 1, false);
    SetActive(m.HairsDecors, 1, true);
    SetActive(m.Hairs, 2, true);
    m.curLevel = 2;
  }
}
