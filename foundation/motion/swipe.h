// Swipe blocks: OnSwipe and OnSwipeNew turn a press-release on their object (or positions fed by
// other input) into Swiped and SwipedV2(delta in screen pixels), optionally only along the line
// to directionTransform; SwipeArea reports the press, the drag back to it and the release in
// world units, to scene-bound listeners only. Shown by tests/swipe_test.cpp.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

// The release handler swipes from the event's press position to its position; the press
// handler only makes the object the press target.
class SwipeInput : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Event<> Swiped;
  engine::Event<engine::Vector2> SwipedV2;

  virtual void Swipe(engine::Vector2 start, engine::Vector2 end) = 0;
  // Records a start; the matching release swipes from it and forgets it.
  void OnPointerDown(engine::Vector2 position) { pressPosition_ = position; }
  void OnPointerUp(engine::Vector2 position);
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData& eventData) override {
    Swipe(eventData.pressPosition, eventData.position);
  }

 protected:
  void Raise(engine::Vector2 delta) {
    Swiped.Invoke();
    SwipedV2.Invoke(delta);
  }
  // The line from this object to `reference`, normalised (zero below 1e-5).
  engine::Vector2 ReferenceDirection(const engine::GameObject& reference) const;

 private:
  std::optional<engine::Vector2> pressPosition_;
};

class OnSwipe : public SwipeInput {
 public:
  engine::Ref<engine::GameObject> directionTransform;  // none: every swipe counts
  bool biDirectional = true;
  float directionDotThreshold = 0.1f;  // refused when |cos| + threshold < 1
  bool showLines = true;               // editor drawing only

  void Swipe(engine::Vector2 start, engine::Vector2 end) override;
};

class OnSwipeNew : public SwipeInput {
 public:
  engine::Ref<engine::GameObject> directionTransform;  // none: every swipe counts
  bool biDirectional = true;
  float directionAngleRange = 25.f;  // degrees, against half the deviation from the line
  float minSwipeLength = 0.f;        // world units; 0: no minimum

  void Swipe(engine::Vector2 start, engine::Vector2 end) override;
  // For buttons and animations standing in for a swipe.
  void CallSwiped() { Swiped.Invoke(); }
  // With the world vector from this object to directionTransform (zero without one).
  void CallSwipedV2();

 private:
  engine::Ref<engine::Camera> mainCamera_;
};

class SwipeArea : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
 public:
  using Vec2Event = engine::Event<engine::Vector2>;

  float sens = 1.f;  // multiplies the drag vector
  Vec2Event onSwipeBegin;  // press point, world x, y
  Vec2Event onSwipeDrag;   // from the pointer back to the press point, times sens
  Vec2Event onSwipeEnd;    // release point, world x, y
  bool isPressed = false;
  engine::Vector3 pressPos;  // world position of the press

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};
