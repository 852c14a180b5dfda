/*
 * Keeps one playback state per clip and moves the enabled ones forward on each pass. Most entry
 * points first call SyncStates, which turns changes in the public clip fields into states. Advance
 * hands each playing state to AdvanceState, which moves its time, poses the object and then sends
 * the events passed. Posing and events can run code that restarts a state or destroys the
 * component, so both are checked for after such calls.
 */
#include "engine/anim/animation.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/detail/clip_time.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
std::string Describe(const Animation& a) { return "Animation on '" + a.gameObject().name() + "'"; }
}  // namespace

// Does its work only when the clip pointers differ from those seen last time; they are compared,
// not dereferenced. States are added and not removed here, and since each is held by its own
// pointer, an AnimationState* stays valid while the list grows.
void Animation::SyncStates() {
  std::vector<const AnimationClip*> now{clip.get()};
  for (const auto& c : clips) now.push_back(c.get());
  if (now == synced_) return;
  synced_ = std::move(now);
  auto add = [this](const std::shared_ptr<AnimationClip>& c) {
    if (!c) return;
    // Matches by clip before name, so a default clip that is also listed, or a clip added under
    // another name, gets no second state.
    for (const auto& s : states_)
      if (s->clip_ == c) return;
    if (Find(c->name())) {
      Debug::LogWarning("ANIM: " + Describe(*this) + ": two clips are named '" + c->name() + "'; the second is left out",
                        this);
      return;
    }
    states_.push_back(std::make_unique<AnimationState>(c->name(), c, wrapMode));
  };
  add(clip);
  for (const auto& c : clips) add(c);
}

AnimationState* Animation::Find(const std::string& name) {
  for (const auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

bool Animation::Play() {
  SyncStates();
  // Looks for the clip itself, because AddClip may have given its state a name other than the
  // clip's.
  for (const auto& s : states_)
    if (clip && s->clip_ == clip) return Play(s->name_);
  Debug::LogWarning("ANIM: " + Describe(*this) + ": no default clip to play", this);
  return false;
}

bool Animation::Play(const std::string& name) {
  SyncStates();
  AnimationState* target = Find(name);
  if (!target) {
    Debug::LogWarning("ANIM: " + Describe(*this) + ": no clip named '" + name + "'", this);
    return false;
  }
  for (const auto& s : states_)
    if (s.get() != target && s->enabled_) StopState(*s);
  target->SetEnabled(true);
  return true;
}

void Animation::StopState(AnimationState& state) {
  state.enabled_ = false;
  state.time_ = 0;
  state.Restart();
}

void Animation::Stop() {
  for (const auto& s : states_) StopState(*s);
}

void Animation::Stop(const std::string& name) {
  SyncStates();
  if (AnimationState* s = Find(name))
    StopState(*s);
  else
    Debug::LogWarning("ANIM: " + Describe(*this) + ": no clip named '" + name + "'", this);
}

void Animation::Rewind() {
  for (const auto& s : states_) s->SetTime(0);
}

void Animation::Rewind(const std::string& name) {
  SyncStates();
  if (AnimationState* s = Find(name))
    s->SetTime(0);
  else
    Debug::LogWarning("ANIM: " + Describe(*this) + ": no clip named '" + name + "'", this);
}

void Animation::Sample() {
  Ref<Animation> self(this);
  for (std::size_t i = 0; i < states_.size() && self; ++i) {
    const AnimationState& s = *states_[i];
    if (!s.enabled_ || !s.clip_ || s.weight_ <= 0) continue;
    // Holds the clip while it is sampled, since a setter's side effects could replace it in the
    // state.
    std::shared_ptr<AnimationClip> c = s.clip_;
    c->SampleAnimation(gameObject(), static_cast<float>(detail::LocalClipTime(s.time_, s.effectiveWrapMode(), c->length())));
  }
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

// Does not sync, so a clip just put into `clips` reads as not playing until another call makes its
// state.
bool Animation::IsPlaying(const std::string& name) const {
  for (const auto& s : states_)
    if (s->name_ == name) return s->enabled_;
  return false;
}

AnimationState* Animation::GetState(const std::string& name) {
  SyncStates();
  return Find(name);
}

int Animation::GetClipCount() {
  SyncStates();
  return static_cast<int>(states_.size());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, const std::string& name) {
  if (!ENGINE_ASSERT(newClip, "Animation::AddClip: no clip")) return;
  SyncStates();
  const std::string stateName = name.empty() ? newClip->name() : name;
  if (AnimationState* s = Find(stateName)) {
    std::shared_ptr<AnimationClip> old = s->clip_;
    s->clip_ = newClip;
    // The lists must follow the state: if the old clip stayed in them, the next sync would treat
    // it as a clip without a state.
    for (auto& c : clips)
      if (c == old) c = newClip;
    if (clip == old) clip = newClip;
  } else {
    states_.push_back(std::make_unique<AnimationState>(stateName, newClip, wrapMode));
  }
  bool listed = false;
  for (const auto& c : clips) listed = listed || c == newClip;
  if (!listed) clips.push_back(newClip);
  SyncStates();
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() {
  SyncStates();
  return states_;
}

void Animation::Advance(float deltaTime) {
  SyncStates();
  // Goes by index because an event handler may add a clip and grow the list. A false from
  // AdvanceState means the component is gone, so nothing of it may be touched.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (s.enabled_ && s.clip_ && !AdvanceState(s, deltaTime)) return;
  }
}

// Returns false when the component was destroyed on the way. A fresh state does not move on its
// first pass, and `includeFrom` lets events at its very start count.
bool Animation::AdvanceState(AnimationState& s, float deltaTime) {
  Ref<Animation> self(this);
  const std::shared_ptr<AnimationClip> c = s.clip_;
  const double from = s.time_;
  const bool includeFrom = s.fresh_;
  if (!s.fresh_) s.time_ += static_cast<double>(deltaTime) * s.speed_;
  s.fresh_ = false;
  const WrapMode wrap = s.effectiveWrapMode();
  const float length = c->length();
  double to = s.time_;
  bool ended = false;
  // Clamps to the end being played towards: with length 1, time 0.9, speed 1 and a step of 0.2,
  // the time becomes 1.1 but the pose and events stop at 1. At negative speed the end is 0.
  if (wrap == WrapMode::Once && (s.speed_ >= 0 ? to >= length : to <= 0)) {
    to = s.speed_ >= 0 ? length : 0;
    ended = true;
  }
  const unsigned generation = s.generation_;
  if (s.weight_ > 0) c->SampleAnimation(gameObject(), static_cast<float>(detail::LocalClipTime(to, wrap, length)));
  if (!self) return false;
  // The state is stopped before the events go out, so a handler that plays it again is not undone
  // afterwards. If the generation changed during sampling, the newer run is left alone.
  if (ended && s.generation_ == generation) {
    s.enabled_ = false;
    s.time_ = 0;
    s.fresh_ = true;
  }
  for (const detail::EventPass& pass : detail::EventPasses(*c, wrap, from, to, includeFrom)) {
    // A changed generation means the events still due belong to a run that is over, so they are
    // dropped.
    if (s.generation_ != generation) break;
    detail::SendAnimationEvent(gameObject(), c->events()[pass.event]);
    if (!self) return false;
  }
  return true;
}

void Animation::OnEnable() {
  SyncStates();
  if (AnimationSystem* system = AnimationSystem::current())
    system->Add(*this);
  else
    Debug::LogWarning("ANIM: no animation system is installed; " + Describe(*this) + " will not play", this);
  if (playAutomatically && clip) Play();
}

// Leaves the states as they are, so what was playing keeps its time until the component is enabled
// again.
void Animation::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::current()) system->Remove(*this);
}

}  // namespace engine
