/*
 * Carries a bottle from its resting place to a vessel and back. Pointer events move it; the
 * release casts a line through the scene to decide between pouring and returning. Both ways end in
 * Move(), which glides to startPos and undoes what pick-up and pouring changed: sprites, picture
 * offset and Blocker. Start() must have recorded startPos and childOrigPos before the first drag.
 */
#include "minigames/colour_mixing/bottle_drag.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/canvas.h"
#include "minigames/colour_mixing/colors_manager.h"
#include "minigames/colour_mixing/hole_liquid.h"
#include "minigames/games_shared/puzzle_steps.h"

void BottleDrag::Start() {
  startPos = transform().position();
  if (engine::Transform* picture = Picture()) childOrigPos = picture->localPosition();
}

engine::Transform* BottleDrag::Picture() const {
  return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

engine::Vector3 BottleDrag::ToWorldPoint(const engine::PointerEventData& eventData) const {
  const engine::Vector3 p = eventData.pointerCurrentRaycast.worldPosition;
  // Keeps the bottle's own z, so dragging never changes its depth.
  return {p.x, p.y, transform().position().z};
}

bool BottleDrag::IsPointerOverUIObject(engine::Vector2 screenPosition) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  engine::PointerEventData data;
  data.position = screenPosition;
  // The list is shared by all bottles, so hits of an earlier test must go before it is filled
  // again.
  results.clear();
  events->RaycastAll(data, results);
  for (const engine::RaycastResult& hit : results)
    if (engine::GameObject* o = hit.gameObject.get())
      if (o->GetComponentInParent<engine::Canvas>(true)) return true;
  return false;
}

void BottleDrag::OnPointerDown(engine::PointerEventData& eventData) {
  if (OnStateSprite) OnStateSprite->SetEnabled(false);
  if (OnTouchSprites) OnTouchSprites->SetActive(true);
  // With nothing under the pointer the hit carries no world point: the bottle stays.
  if (eventData.pointerCurrentRaycast.isValid()) transform().SetPosition(ToWorldPoint(eventData));
  if (Blocker) Blocker->SetActive(true);
  PuzzleSteps::Play(upSound);
}

void BottleDrag::OnDrag(engine::PointerEventData& eventData) {
  // Over the interface the bottle waits at its last position and follows again once the pointer
  // leaves it.
  if (IsPointerOverUIObject(eventData.position)) return;
  if (eventData.pointerCurrentRaycast.isValid()) transform().SetPosition(ToWorldPoint(eventData));
}

void BottleDrag::OnPointerUp(engine::PointerEventData&) {
  if (StartCast && EndCast) {
    const engine::Vector3 from = StartCast->position();
    const engine::Vector3 to = EndCast->position();
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll({from.x, from.y}, {to.x, to.y})) {
      engine::GameObject& target = hit.collider->gameObject();
      const std::string& name = target.name();
      // Drops the last character, so "posForLiquid3" matches below, while "posForLiquid" itself or
      // "posForLiquid12" does not.
      const std::string cut = name.empty() ? name : name.substr(0, name.size() - 1);
      engine::Debug::Log(cut);
      // Other colliders on the line are passed over; the first matching target takes the pour and
      // ends the search.
      if (cut != "posForLiquid") continue;
      PuzzleSteps::PlayRandom(sndLiquid);
      engine::Debug::Log(name);
      transform().SetPosition(target.transform().position());
      // The picture's offset is removed so that it sits exactly on the target during the pour;
      // Move() puts childOrigPos back.
      if (engine::Transform* picture = Picture()) picture->SetLocalPosition(engine::Vector3::zero());
      if (animation) animation->Play();
      if (HoleLiquid* hole = target.GetComponent<HoleLiquid>())
        hole->AddColor(colorCode);
      else
        engine::Debug::LogError("BottleDrag: " + target.path() + " has no HoleLiquid", this);
      // Leaves the bottle parked with Blocker still on. Nothing here starts the way home, so
      // StandBottle() has to be called afterwards.
      return;
    }
  }
  // Reached when a probe end is unset or no target lies on the line.
  StartCoroutine(Move());
}

void BottleDrag::StandBottle() { StartCoroutine(Move()); }

engine::Routine BottleDrag::Move() {
  float speed = 15.f;  // units per second, growing each frame
  while (true) {
    // Tested before the first step, so a bottle released at home finishes without waiting a frame.
    if (PuzzleSteps::Arrived(transform().position(), startPos)) {
      if (manager) manager->SaveAll();
      if (engine::Transform* picture = Picture()) picture->SetLocalPosition(childOrigPos);
      if (OnStateSprite) OnStateSprite->SetEnabled(true);
      if (OnTouchSprites) OnTouchSprites->SetActive(false);
      // Sets the exact home position, so a small remainder accepted by the arrival test cannot
      // build up over many trips.
      transform().SetPosition(startPos);
      if (Blocker) Blocker->SetActive(false);
      co_return;
    }
    transform().SetPosition(PuzzleSteps::Step(transform().position(), startPos, speed));
    // Growth is per frame, not per second: after 20 frames the speed is 25.
    speed += 0.5f;
    co_await engine::NextFrame();
  }
}
