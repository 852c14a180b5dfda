// AnimationCurve: keyframes (time, value, in and out slope) evaluated as cubic Hermite segments;
// an infinite slope makes the segment a step holding the left key. Pre and post wrap modes apply
// outside the keys. Also a scene-data field ({"keys": [[t, v, in, out], ...], "postWrap": ..}).
// Shown by animation_curve_test.cpp.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/wrap_mode.h"
#include "engine/core/reflect/field_traits.h"

namespace engine {

struct Keyframe {
  float time = 0;        // seconds
  float value = 0;
  float inTangent = 0;   // slope arriving at the key, value per second; infinite: step
  float outTangent = 0;  // slope leaving the key, value per second; infinite: step
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; of keys sharing a time the first is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1); clamped outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends, smooth in between.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // 0 without keys; the only key's value with one key.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Inserts in time order; returns the key's index, or -1 when a key already has that time.
  int AddKey(Keyframe key);
  // A key with flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

  WrapMode preWrapMode = WrapMode::ClampForever;   // before the first key
  WrapMode postWrapMode = WrapMode::ClampForever;  // after the last key

 private:
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
};

template <>
struct FieldTraits<AnimationCurve> {
  static void Read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx);
  static void Copy(const AnimationCurve& s, AnimationCurve& d, CopyContext&) { d = s; }
};

}  // namespace engine
