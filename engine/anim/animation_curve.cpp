/*
 * Stores keyframes and evaluates the curve through them. The constructor and AddKey keep keys_
 * sorted with no two keys at one time, and evaluation relies on that, since it divides by the
 * distance between neighbours. Evaluate brings the time into the key range, then EvaluateInside
 * picks the segment and blends it.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  // The sort must be stable, or the key kept among those sharing a time would be arbitrary.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (const Keyframe& k : keys)
    if (keys_.empty() || keys_.back().time != k.time) keys_.push_back(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 0) to (2, 4) the slope is 2. Equal times would divide by zero, and the constructor
  // then keeps only the first key.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float span = last - first;
  // NaN fails both range comparisons below and would otherwise reach the segment search.
  if (std::isnan(time)) time = first;
  if (time < first || time > last) {
    WrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (mode == WrapMode::Loop)
      time = first + Mathf::Repeat(time - first, span);
    else if (mode == WrapMode::PingPong)
      time = first + Mathf::PingPong(time - first, span);
    else
      return time < first ? keys_.front().value : keys_.back().value;
  }
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // upper_bound finds the first key later than time, so the segment starts one before it. At the
  // last key the min steps back to the final segment, where s is 1.
  std::size_t i = next == keys_.begin() ? 0 : static_cast<std::size_t>(next - keys_.begin()) - 1;
  i = std::min(i, keys_.size() - 2);
  const Keyframe& a = keys_[i];
  const Keyframe& b = keys_[i + 1];
  const float dt = b.time - a.time;
  const float s = Mathf::Clamp01((time - a.time) / dt);
  // Handled apart because an infinite slope times a zero weight gives NaN.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return s >= 1 ? b.value : a.value;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per second while s runs from 0 to 1, hence the factor dt. Flat keys of value 0 and
  // 2 give 1 at s = 0.5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
