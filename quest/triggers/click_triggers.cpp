/*
 * Turns pointer input on scene objects into events, touch counts or dragging. The plain click
 * triggers ask IsClickInPriority first; the touch counter and the drag don't. Dragging depends on
 * order: Start records the home position, the press records the offset and sorting order, and the
 * release uses them to put the object back.
 */
#include "quest/triggers/click_triggers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "services/sound/sound_manager.h"

void OnColliderClick::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!IsClickInPriority()) return;
  engine::Debug::Log("OnPointerDown - " + ToString(), this);
  OnClick.Invoke();
}

void OnColliderClick::LogToConsole(const std::string& text) { engine::Debug::Log("OnColliderClick: '" + text + "'", this); }

void OnColliderClick::LogWarningToConsole(const std::string& text) {
  engine::Debug::LogWarning("OnColliderClick: '" + text + "'", this);
}

void OnColliderClick_Real::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  if (!IsClickInPriority()) return;
  engine::Debug::Log("OnPointerClick - " + ToString(), this);
  OnClick.Invoke();
}

void MoreTouchForEvenet::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  ++countTouched;
  if (!touchSound.empty()) {
    // The upper bound is the size itself, so the index must come out below it to be valid.
    const int index = engine::Random::Range(0, static_cast<int>(touchSound.size()));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(touchSound[static_cast<std::size_t>(index)]);
  }
  OnOneClickEvent.Invoke();
  // With a target of 3, the first two touches each start a timer that sets the count to zero, and
  // the third raises OnEndClickEvent and starts none.
  if (countTouched < countTouchForEvent) {
    StartCoroutine(ResetLater());
  } else {
    OnEndClickEvent.Invoke();
    if (downSound)
      if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(downSound);
  }
}

engine::Routine MoreTouchForEvenet::ResetLater() {
  co_await engine::WaitForSeconds(kResetTime);
  countTouched = 0;
}

void DraggableCollider::Awake() { sr = GetComponent<engine::SpriteRenderer>(); }

void DraggableCollider::Start() {
  startPosition = transform().position();
  startPosDetermined = true;
}

engine::Vector3 DraggableCollider::PointerWorld(const engine::PointerEventData& eventData) {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera, press and drag both get the zero vector, so the offset is the object's
  // own position and it stays put.
  if (!camera) return {};
  return camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, kDepth});
}

void DraggableCollider::OnPointerDown(engine::PointerEventData& eventData) {
  if (engine::SpriteRenderer* renderer = sr.get()) {
    sortingOrder = renderer->sortingOrder;
    renderer->sortingOrder = kDragSortingOrder;
  }
  // Keeps the grabbed point under the pointer: pressed at x 1.5 with the object at 2, the offset
  // is 0.5, and a pointer at 4 puts it at 4.5.
  offset = transform().position() - PointerWorld(eventData);
  for (IBeginColliderDrag* c : GetComponents<IBeginColliderDrag>()) c->OnBeginColliderDrag();
}

void DraggableCollider::OnDrag(engine::PointerEventData& eventData) {
  transform().SetPosition(PointerWorld(eventData) + offset);
}

void DraggableCollider::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (engine::SpriteRenderer* renderer = sr.get()) renderer->sortingOrder = sortingOrder;
  // The object is back home before the listeners run, so they can't read the drop position from
  // it.
  transform().SetPosition(startPosition);
  for (IEndColliderDrag* c : GetComponents<IEndColliderDrag>()) c->OnEndColliderDrag();
}

void DraggableCollider::OnDisable() {
  // Disabling can come before Start has run; without the flag the object would jump to a position
  // never recorded.
  if (startPosDetermined) transform().SetPosition(startPosition);
}
