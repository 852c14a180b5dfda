/*
 * Tells the type registry how to build the tween components and which of their members scene data
 * may set.
 */
#include "foundation/general/register_general.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/general/pulsing_item.h"
#include "foundation/general/rotating_item.h"
#include "foundation/general/tween_button.h"

void RegisterGeneralComponents(engine::TypeRegistry& r) {
  using namespace Quor_common::General::Extentions::Tween;
  // These strings are the keys used in scene data, as in "_time": 0.5 under a "PulsingItem";
  // renaming one here leaves existing data unmatched.
  r.Add<PulsingItem>("PulsingItem")
      .Field("_startScale", &PulsingItem::_startScale)
      .Field("_targetScale", &PulsingItem::_targetScale)
      .Field("_time", &PulsingItem::_time)
      .Field("_useUnscaledTime", &PulsingItem::_useUnscaledTime);
  r.Add<RotatingItem>("RotatingItem").Field("_speed", &RotatingItem::_speed);
  // _tweenItem and _button are given in scenes as the ids of other objects or components.
  r.Add<TweenButton>("TweenButton")
      .Field("_pressedLocalScaleFactor", &TweenButton::_pressedLocalScaleFactor)
      .Field("_tweenItem", &TweenButton::_tweenItem)
      .Field("_button", &TweenButton::_button);
}
