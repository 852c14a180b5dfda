// AnimationClip: a resource (.anim.json) of float and string curves bound to properties of an
// object and its children, plus events. Setting a curve checks its binding: an unknown one is
// logged and that curve left out. No playback state; SampleAnimation poses an object at a time.
// Shown by animation_clip_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_bindings.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animation_event.h"
#include "engine/anim/wrap_mode.h"
#include "engine/core/asset.h"

namespace engine {

// Which property a curve drives.
struct CurveBinding {
  std::string path;      // child path from the animated object, "A/B"; "" is the object itself
  std::string typeName;  // "Transform", "GameObject", "SpriteRenderer", ...
  std::string property;  // "localPosition.x", "active", "sprite", ...
};

struct FloatCurve {
  CurveBinding binding;
  AnimationCurve curve;
  FloatBinding access;
};

struct StringKey {
  float time = 0;  // seconds; the value holds until the next key
  std::string value;
};

struct StringCurve {
  CurveBinding binding;
  std::vector<StringKey> keys;  // sorted by time
  StringBinding access;
};

class AnimationClip final : public Asset {
 public:
  // Seconds: the length set, else the latest key or event time.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }
  float frameRate() const { return frameRate_; }
  void SetFrameRate(float framesPerSecond) { frameRate_ = framesPerSecond; }
  // Once when Default.
  WrapMode wrapMode() const { return wrapMode_ == WrapMode::Default ? WrapMode::Once : wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Replaces the curve of the same binding. An unknown binding (in the current bindings) is
  // logged as an error naming the clip and the binding; the curve is left out and false returned.
  bool SetCurve(const CurveBinding& binding, AnimationCurve curve);
  bool SetStringCurve(const CurveBinding& binding, std::vector<StringKey> keys);
  // Keeps the events sorted by time (stable).
  void AddEvent(AnimationEvent event);

  const std::vector<FloatCurve>& curves() const { return curves_; }
  const std::vector<StringCurve>& stringCurves() const { return stringCurves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Poses `root` at `time` seconds (each curve's own wrap applies). Curves whose path or target
  // is missing are skipped; stops when a setter's side effects destroy `root`.
  void SampleAnimation(GameObject& root, float time) const;

  // "clip <name>", for log lines.
  std::string LogName() const;

 private:
  float length_ = -1;  // negative: derived from the keys and events
  float frameRate_ = 60;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<FloatCurve> curves_;
  std::vector<StringCurve> stringCurves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
