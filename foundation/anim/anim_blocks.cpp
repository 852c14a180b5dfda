/*
 * Small animation behaviours: a scale pulse, callbacks called by name, a repeater for a clip, and
 * a sound timed to follow an automatic animation. The repeater forms a loop: Restart plays the
 * clip, OnAnimationEnd counts it off, and Play starts the next round at once or after a delay. Its
 * playCount is the number of plays still to finish, and pending_ holds the delayed restart, of
 * which there is at most one.
 */
#include "foundation/anim/anim_blocks.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/sound_output.h"

void PulseBySin::Update() {
  constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
  const float dt = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  // Advances the phase by time cycles per second, so 0.5 takes two seconds for a full pulse.
  // Wrapping it keeps the float small and precise.
  a = std::fmod(a + dt * time * kTwoPi, kTwoPi);
  // fmod keeps the sign of its input, so a negative time needs this to return to the range from 0
  // to 2 pi.
  if (a < 0.f) a += kTwoPi;
  // Maps the sine from -1..1 to 0..1: phase 0 gives 0.5, halfway between start and target.
  const float w = std::clamp((std::sin(a) + 1.f) * 0.5f, 0.f, 1.f);
  transform().SetLocalScale(start + (target - start) * w);
}

const std::map<std::string, engine::Event<>*>& AnimCallback::callbackDict() {
  if (!built_) {
    std::map<std::string, engine::Event<>*> dict;
    for (CallbackPair& pair : callbackList)
      if (!dict.emplace(pair.name, &pair.onCallbackCall).second)
        engine::Debug::LogError("An item with the same key has already been added. Key: " + pair.name, this);
    callbackDict_ = std::move(dict);
    built_ = true;
  }
  return callbackDict_;
}

void AnimCallback::Call(const std::string& callbackKey) {
  const auto& dict = callbackDict();
  auto it = dict.find(callbackKey);
  if (it == dict.end()) {
    engine::Debug::LogWarning("Can't find callback with key '" + callbackKey + "'", this);
    return;
  }
  it->second->Invoke();
}

void AnimationRepeater::OnEnable() {
  if (!playOnEnable || playCount != 0) return;
  // Stands for endless repetition; OnDisable sets it back to 0, which lets the next enable start
  // again.
  playCount = std::numeric_limits<int>::max();
  if (!pending_.isRunning()) Restart();
}

void AnimationRepeater::OnDisable() {
  if (pending_.isRunning()) StopCoroutine(pending_);
  playCount = 0;
  if (PlayAnim* play = playAnimCmp.get())
    if (engine::Animation* animation = play->Anim()) animation->Stop();
  pending_ = {};
}

void AnimationRepeater::PlayAnimation(int nTimes) {
  if (playCount != 0) return;
  playCount = nTimes;
  if (nTimes > 0 && !pending_.isRunning()) Restart();
}

void AnimationRepeater::OnAnimationEnd() {
  // PlayAnimation(3) starts the first play; the ends leave 2, 1 and 0, and at 0 Play refuses,
  // which makes three plays.
  playCount -= 1;
  Play(repeatDelay);
}

bool AnimationRepeater::Play(float delay) {
  if (playCount <= 0 || pending_.isRunning()) return false;
  if (delay > 0.f)
    pending_ = StartCoroutine(RestartLater(delay));
  else
    Restart();
  return true;
}

void AnimationRepeater::Restart() {
  PlayAnim* play = playAnimCmp.get();
  if (!play) return;
  play->Play(false);
  play->PlayDefinedClip();
}

engine::Routine AnimationRepeater::RestartLater(float delay) {
  co_await engine::WaitForSeconds(delay);
  // Cleared before restarting, so that Play does not take this finished wait for a pending
  // restart.
  pending_ = {};
  Restart();
}

void ParticleCallbackOnEnd::Start() {
  if (auto* particles = GetComponent<engine::ParticleSystem>())
    particles->stopAction = engine::ParticleSystemStopAction::Callback;
}

void AfterAutoAnimationSoundPlay::Start() {
  engine::Animation* animation = GetComponent<engine::Animation>();
  if (!animation || !animation->playAutomatically) return;
  // Waits for the length of one clip, or 0 seconds when the animation has none.
  StartCoroutine(PlayAfter(animation->clip ? animation->clip->length() : 0.f));
}

engine::Routine AfterAutoAnimationSoundPlay::PlayAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Checked after the wait, so the list counts as it stands at that moment.
  if (sounds.empty()) co_return;
  // Through the effects group, so mute and the sound volume apply to these sounds too.
  SoundProcess::PlayOnce(*engine::GameObject::Create(), sounds, SoundOutput::EffectsGroup());
}
