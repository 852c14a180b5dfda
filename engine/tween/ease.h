// Ease: the standard easing set (Penner's equations) as a pure function of progress t in [0, 1]
// with EaseValue(ease, 0) == 0 and EaseValue(ease, 1) == 1; Back and Elastic overshoot in
// between. Tweens ease with OutQuad unless told otherwise. Any thread. Shown by ease_test.cpp.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
