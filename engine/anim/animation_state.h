// AnimationState: one clip's playback in an Animation: time in seconds (unwrapped, it grows over
// loops), speed, wrap mode, enabled (playing) and weight (0: not applied). Owned by its Animation
// and valid for the component's life. Shown by animation_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"

namespace engine {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip, WrapMode wrapMode)
      : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(wrapMode) {}

  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

  float time() const { return static_cast<float>(time_); }
  // Moves the playhead; the next animation pass samples there and plays its events at that time.
  void SetTime(float seconds) {
    time_ = seconds;
    Restart();
  }
  float length() const { return clip_ ? clip_->length() : 0.f; }
  // time / length (0 for an empty clip); past 1 on later loops.
  float normalizedTime() const { return length() > 0 ? time() / length() : 0.f; }
  void SetNormalizedTime(float value) { SetTime(value * length()); }
  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }
  // Default: the clip's own.
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  WrapMode effectiveWrapMode() const {
    return wrapMode_ != WrapMode::Default ? wrapMode_ : (clip_ ? clip_->wrapMode() : WrapMode::Once);
  }
  // Enabling starts playback from the current time without stopping other states.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) {
    if (value && !enabled_) Restart();
    enabled_ = value;
  }
  float weight() const { return weight_; }
  void SetWeight(float value) { weight_ = value; }

 private:
  friend class Animation;
  void Restart() {
    fresh_ = true;
    ++generation_;
  }

  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  WrapMode wrapMode_;
  double time_ = 0;  // seconds
  float speed_ = 1;  // playback rate; negative plays backwards
  float weight_ = 1;
  bool enabled_ = false;
  bool fresh_ = true;        // the next pass samples at time_ without advancing
  unsigned generation_ = 0;  // changes whenever code moves or restarts the playhead
};

}  // namespace engine
