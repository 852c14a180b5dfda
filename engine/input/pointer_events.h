// Pointer events: the data of one pointer (a finger, or the mouse as pointer 0) and the handler
// interfaces that components implement to receive them. The event system finds the handler of
// an event as the first object, from the hit object up through its parents, with a component
// implementing the event's interface, and calls every such component of that object in
// component order. Shown by event_system_test.cpp.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/fwd.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// What a raycaster found under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;  // none: nothing under the pointer
  IRaycaster* module = nullptr;
  float distance = 0;
  int sortingLayer = 0;  // sorting layer value of the hit renderer or canvas
  int sortingOrder = 0;
  int depth = 0;         // interface graphics: draw depth within the canvas
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left, Right, Middle };

struct PointerEventData {
  static constexpr int kInvalidPointerId = -2147483647 - 1;  // never a real pointer id

  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 pressPosition;
  Vector2 delta;
  Vector2 scrollDelta;
  RaycastResult pointerPressRaycast;    // the hit when pressed
  RaycastResult pointerCurrentRaycast;  // the hit now
  Ref<GameObject> pointerEnter;         // hovered object
  Ref<GameObject> pointerPress;         // object that took the press (its handler)
  Ref<GameObject> rawPointerPress;      // object hit at the press, handler or not
  Ref<GameObject> pointerDrag;          // object receiving drag events
  Ref<GameObject> lastPress;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last click
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

// Handler interfaces; a component implements those it needs.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

// A source of hits for the event system (interface graphics, 2D colliders through a camera).
// Raycasters are asked in descending `priority`; within one, results come in the order given.
class IRaycaster {
 public:
  virtual ~IRaycaster() = default;
  virtual int priority() const = 0;
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
};

}  // namespace engine
