/*
 * Describes the motion components to the type registry by pairing names with member pointers for
 * fields and operations. The names are separate strings, so renaming a member in C++ leaves its
 * registered name unchanged until it is edited here.
 */
#include "foundation/motion/register_motion.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/math/vector2.h"
#include "foundation/motion/fade_in_direction.h"
#include "foundation/motion/move_towards.h"
#include "foundation/motion/swipe.h"

void RegisterMotionComponents(engine::TypeRegistry& r) {
  // Fade has two overloads, so the casts are needed to say which member pointer is meant; both are
  // added under one name and differ in their parameters.
  r.Add<FadeInDirection>("FadeInDirection")
      .Field("fadeTime", &FadeInDirection::fadeTime)
      .Field("fadeDistance", &FadeInDirection::fadeDistance)
      .Field("sound", &FadeInDirection::sound)
      .Field("onMoveEnd", &FadeInDirection::onMoveEnd)
      .Operation("Fade", static_cast<void (FadeInDirection::*)()>(&FadeInDirection::Fade))
      .Operation("Fade", static_cast<void (FadeInDirection::*)(engine::Vector2)>(&FadeInDirection::Fade));
  // moveEnd is not listed, so it can be set from code but not through these fields.
  r.Add<MoveTowards>("MoveTowards")
      .Field("moveSpeed", &MoveTowards::moveSpeed)
      .Field("destroyOnMoveEnd", &MoveTowards::destroyOnMoveEnd)
      .Operation("Stop", &MoveTowards::Stop);
  // Added ahead of OnSwipe and OnSwipeNew, which name it as their base. The casts choose the
  // overloads that take a Vector2.
  r.AddAbstract<SwipeInput>("SwipeInput")
      .Field("Swiped", &SwipeInput::Swiped)
      .Field("SwipedV2", &SwipeInput::SwipedV2)
      .Operation("OnPointerDown", static_cast<void (SwipeInput::*)(engine::Vector2)>(&SwipeInput::OnPointerDown))
      .Operation("OnPointerUp", static_cast<void (SwipeInput::*)(engine::Vector2)>(&SwipeInput::OnPointerUp));
  // Lists just its own fields; Swiped and SwipedV2 are declared once, on the base.
  r.Add<OnSwipe>("OnSwipe")
      .Field("directionTransform", &OnSwipe::directionTransform)
      .Field("biDirectional", &OnSwipe::biDirectional)
      .Field("directionDotThreshold", &OnSwipe::directionDotThreshold)
      .Field("showLines", &OnSwipe::showLines)
      .Base<SwipeInput>();
  r.Add<OnSwipeNew>("OnSwipeNew")
      .Field("directionTransform", &OnSwipeNew::directionTransform)
      .Field("biDirectional", &OnSwipeNew::biDirectional)
      .Field("directionAngleRange", &OnSwipeNew::directionAngleRange)
      .Field("minSwipeLength", &OnSwipeNew::minSwipeLength)
      .Base<SwipeInput>()
      .Operation("CallSwiped", &OnSwipeNew::CallSwiped)
      .Operation("CallSwipedV2", &OnSwipeNew::CallSwipedV2);
  // Names no base, so its three events and sens are all that is described for it.
  r.Add<SwipeArea>("SwipeArea")
      .Field("sens", &SwipeArea::sens)
      .Field("onSwipeBegin", &SwipeArea::onSwipeBegin)
      .Field("onSwipeDrag", &SwipeArea::onSwipeDrag)
      .Field("onSwipeEnd", &SwipeArea::onSwipeEnd);
}
