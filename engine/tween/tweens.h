// Tweens: makes tweens in the current tween system (InstallTweens) and kills them by target or
// all at once. Without an installed system making a tween is a programmer error: asserted, and
// the handle is empty. New tweens first move on the next tween step. Shown by tween_test.cpp.
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.f, 1.5f).SetEase(Ease::InQuad);
#pragma once

#include <memory>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/detail/tween_accessor.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

// The value type of a getter.
template <class Get>
using TweenValue = std::remove_cvref_t<std::invoke_result_t<Get&>>;

struct Tweens {
  // From getter() (read when the tween starts) to endValue over `duration` seconds, written with
  // setter. The getter's type decides: float, int, Vector2, Vector3 or Color.
  template <class Get, class Set>
  static Tween To(Get getter, Set setter, std::type_identity_t<TweenValue<Get>> endValue, float duration) {
    using T = TweenValue<Get>;
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                      std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                  "tweens move float, int, Vector2, Vector3 or Color values");
    static_assert(std::is_invocable_v<Set&, T>, "the setter must take the getter's type");
    return Make(std::make_unique<detail::ValueAccessor<T, Get, Set>>(std::move(getter), std::move(setter), endValue),
                duration);
  }

  static Sequence CreateSequence();
  // Kills (or completes) every tween whose target is `target`; returns how many.
  static int Kill(const Object* target, bool complete = false);
  // Every tween not inside a sequence (those go with theirs); returns how many.
  static int KillAll(bool complete = false);

  // For shortcut functions: a tween of a custom accessor.
  static Tween Make(std::unique_ptr<detail::TweenAccessor> accessor, float duration);
};

}  // namespace engine
