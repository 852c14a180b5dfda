// PlayAnim: plays the clips of its object's Animation by name, either on the engine's scaled
// time or driven by hand from scaled or unscaled frame time, firing each clip event once per pass
// itself, so a clip can run while the time scale is 0. At most one hand-driven routine runs;
// a new one, disabling or deactivation ends it. Shown by tests/play_anim_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class PlayAnim : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;
  using DeltaTimeFunc = std::function<float()>;

  // Equal when time, function name and string parameter are all equal; every event hashes to 0.
  class AnimationEventsComparer {
   public:
    bool Equals(const engine::AnimationEvent& a, const engine::AnimationEvent& b) const {
      return a.time == b.time && a.function == b.function && a.stringParameter == b.stringParameter;
    }
    int GetHashCode(const engine::AnimationEvent&) const { return 0; }
  };
  static const AnimationEventsComparer EventsComparer;

  bool playOnEnable = false;     // play the default clip at every enable
  bool useUnscaledTime = false;  // time mode of the plays that name none
  std::optional<std::string> lastPlayedClip;  // the clip of the last play request
  std::vector<std::string> initialClipsOrder;  // state names at creation, in the component's order

  engine::Animation* Anim();
  // The default clip's name: the component's default clip, else the first state's clip; "".
  std::string ClipName();

  // false: stop every clip (a hand-driven routine goes on); true: play the default clip.
  void Play(bool play);
  void PlayDefinedClip();
  void PlayClip(const std::shared_ptr<engine::AnimationClip>& clip);
  bool CheckClip(const std::shared_ptr<engine::AnimationClip>& clip, bool logError);
  // The central play request; onUnscaledComplete is called only in unscaled mode.
  void Play(const std::string& clipName, bool unscaled, Callback onUnscaledComplete = nullptr);
  void PlayManual(const std::shared_ptr<engine::AnimationClip>& clip, bool unscaled,
                  Callback onUnscaledComplete = nullptr);
  // Drives the clip by hand in either time mode and calls onAnimEnd at its end.
  void PlayManual(const std::string& clipName, bool unscaled, Callback onAnimEnd);
  // The clip after the last played one in the initial order; without loop a sequence started
  // from the default clip stops after the clip before it.
  void PlayNext(bool loop);
  void RewindAnim();
  void RewindAnim(const std::string& clipName);
  void RewindAnim(const std::shared_ptr<engine::AnimationClip>& clip);
  // A hand-driven routine of the default clip for the caller to run.
  engine::Routine PlayManual(DeltaTimeFunc funcGetDeltaTime, Callback onComplete, float progressTime);

  static engine::Routine Play(engine::Ref<engine::Animation> animation, std::string clipName, Callback onComplete);
  static engine::Routine PlayWithUnscaledTime(engine::Ref<engine::Animation> animation, std::string clipName,
                                              Callback onComplete);
  // Per frame: time += funcGetDeltaTime(), pose, fire the events reached; a looping clip starts
  // over (the overshoot dropped), any other ends with onComplete.
  static engine::Routine PlayManual(engine::Ref<engine::Animation> animation, std::string clipName,
                                    Callback onComplete, DeltaTimeFunc funcGetDeltaTime, float progressTime);

  bool isHandDriven() const { return routine_.isRunning(); }

 protected:
  void Awake() override;
  // With playOnEnable, plays the default clip; the daily reward's controller replaces it.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopRoutine();
  void StartRoutine(engine::Routine routine);
  void PlayDefault() { Play(ClipName(), useUnscaledTime, nullptr); }

  engine::Ref<engine::Animation> animComp_;
  std::shared_ptr<engine::AnimationClip> animClip_;
  engine::Coroutine routine_;
  unsigned generation_ = 0;  // counts stops; a stopped routine's completion is dropped
};
