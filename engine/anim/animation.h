// Animation: plays named clips on its object, one state per clip; Play stops the other states.
// A state started since the last animation pass is sampled at its start time; later passes
// advance it, pose the object and deliver the events passed. A Once clip stops at its end.
// Plays the default clip when enabled if playAutomatically. Shown by animation_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/component.h"

namespace engine {

class Animation final : public Behaviour {
 public:
  std::shared_ptr<AnimationClip> clip;                // the default clip, played by Play()
  std::vector<std::shared_ptr<AnimationClip>> clips;  // every clip by its name (the default joins them)
  bool playAutomatically = true;                      // Play() whenever the component becomes enabled
  WrapMode wrapMode = WrapMode::Default;              // of new states; Default: each clip's own
  bool useUnscaledTime = false;                       // advance by real time, ignoring the time scale

  // Plays the default clip; false (with a warning) when there is none.
  bool Play();
  // Stops the other states and plays this one from its current time (0 unless moved); a state
  // already playing goes on. False (with a warning) for an unknown name.
  bool Play(const std::string& name);
  // Stops and rewinds; the pose stays.
  void Stop();
  void Stop(const std::string& name);
  // Back to time 0, still playing if it was.
  void Rewind();
  void Rewind(const std::string& name);
  // Poses the object at the current time of every playing state, now; no events.
  void Sample();

  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;
  // Null for an unknown name.
  AnimationState* GetState(const std::string& name);
  int GetClipCount();
  // A state named `name` (empty: the clip's name); a state of that name gets the new clip.
  void AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name = "");
  // In the order the clips were added.
  const std::vector<std::unique_ptr<AnimationState>>& states();

  // One animation pass of `deltaTime` seconds (the animation system calls it).
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SyncStates();
  AnimationState* Find(const std::string& name);
  void StopState(AnimationState& state);
  bool AdvanceState(AnimationState& state, float deltaTime);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<const AnimationClip*> synced_;  // `clip` then `clips`, as last turned into states
};

}  // namespace engine
