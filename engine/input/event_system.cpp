/*
 * Feeds input into the pointer steps: Process raycasts per touch, or once for the mouse, and
 * passes the hit on to press, release, hover and drag handling. Records stay in a map by pointer
 * id between calls, so a release finds its earlier press. Enabling joins the current input system;
 * disabling leaves it and releases the pointers.
 */
#include "engine/input/event_system.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/input/input_system.h"
#include "engine/input/raycaster_registry.h"

namespace engine {

EventSystem* EventSystem::current() {
  InputSystem* system = InputSystem::current();
  return system ? system->currentEventSystem() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = pointerData(pointerId);
  return data && data->pointerEnter;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  // Looks up without creating, unlike Pointer, so a query for an unknown id adds no record.
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  for (IRaycaster* raycaster : Current<RaycasterRegistry>().Ordered()) raycaster->Raycast(eventData, results);
}

void EventSystem::Process(const InputState& input) {
  processing_ = true;
  if (input.touchCount() > 0) {
    const bool mouseHovers = input.mousePresent();
    // The enabled state is tested before each touch, because a handler may disable this system
    // midway.
    for (int i = 0; i < input.touchCount() && isActiveAndEnabled(); ++i) ProcessTouch(input.GetTouch(i), mouseHovers);
  } else if (input.mousePresent()) {
    ProcessMouse(input);
  }
  processing_ = false;
  // OnDisable during processing only sets this flag, since clearing the map then would destroy the
  // record still in use.
  if (releaseAfterProcessing_) {
    releaseAfterProcessing_ = false;
    ReleaseAll();
  }
}

detail::PointerRecord& EventSystem::Pointer(int id) {
  detail::PointerRecord& p = pointers_[id];
  p.data.pointerId = id;
  return p;
}

GameObject* EventSystem::Raycast(PointerEventData& data) {
  hits_.clear();
  RaycastAll(data, hits_);
  // Reset first, so a miss returns null instead of the previous hit.
  data.pointerCurrentRaycast = {};
  for (const RaycastResult& hit : hits_)
    if (hit.isValid()) {
      data.pointerCurrentRaycast = hit;
      break;
    }
  return data.pointerCurrentRaycast.gameObject.get();
}

void EventSystem::ProcessTouch(const Touch& touch, bool mouseHovers) {
  detail::PointerRecord& p = Pointer(touch.fingerId);
  PointerEventData& d = p.data;
  d.button = InputButton::Left;
  d.position = touch.position;
  d.delta = touch.deltaPosition;
  GameObject* hit = Raycast(d);
  if (touch.phase == TouchPhase::Began) detail::Press(p, hit, Time::unscaledTime());
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    detail::Release(p, hit, touch.phase == TouchPhase::Canceled);
    // A lifted finger leaves; the mouse stays where it is and hovers on.
    if (!(touch.fingerId == 0 && mouseHovers)) detail::Hover(p, nullptr);
    return;
  }
  detail::Hover(p, hit);
  detail::Drag(p, pixelDragThreshold);
}

void EventSystem::ProcessMouse(const InputState& input) {
  // The mouse shares id 0 with the first finger, so its hover carries on in the same record.
  detail::PointerRecord& p = Pointer(0);
  PointerEventData& d = p.data;
  const Vector2 position = input.mousePosition();
  // Must come before the position is overwritten, or the delta would be zero.
  d.delta = position - d.position;
  d.position = position;
  detail::Hover(p, Raycast(d));
}

void EventSystem::ReleaseAll() {
  for (auto& [id, p] : pointers_) {
    // A null hit with canceled set sends up and end-drag but no click or drop; Hover then sends
    // the exits.
    if (p.data.pointerPress || p.data.pointerDrag) detail::Release(p, nullptr, true);
    detail::Hover(p, nullptr);
  }
  pointers_.clear();
}

void EventSystem::OnEnable() {
  system_ = InputSystem::current();
  if (!system_) {
    Debug::LogWarning("INPUT: no input system installed; this EventSystem gets no pointers", this);
    return;
  }
  system_->AddEventSystem(*this);
}

void EventSystem::OnDisable() {
  if (processing_)
    releaseAfterProcessing_ = true;
  else
    ReleaseAll();
  // Uses the system stored on enabling, so removal reaches the one joined even if the current one
  // has changed.
  if (system_) system_->RemoveEventSystem(*this);
  system_ = nullptr;
}

}  // namespace engine
