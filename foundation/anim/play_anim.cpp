/*
 * Play requests by clip name go one of two ways: Play hands a scaled request to the engine's
 * Animation, while unscaled plays and the named PlayManual run a coroutine that poses the clip and
 * sends its events frame by frame. The static Play and PlayWithUnscaledTime differ in the clock
 * they pass to the static PlayManual, which holds the loop. routine_ is the handle of the running
 * coroutine, and generation_ lets a completion see whether its routine is still the current one. A
 * new routine therefore needs StopRoutine first, then the captured generation, then StartRoutine.
 */
#include "foundation/anim/play_anim.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/send_message.h"
#include "engine/core/time.h"
#include "foundation/extensions/ilist_extensions.h"
#include "foundation/utils/plon_utils.h"

const PlayAnim::AnimationEventsComparer PlayAnim::EventsComparer;

namespace {

// Compares clip objects, not names: another clip that merely shares a name gets null, which lets
// CheckClip report the two refusals differently.
engine::AnimationState* StateOf(engine::Animation& animation, const engine::AnimationClip* clip) {
  for (const auto& state : animation.states())
    if (state->clip().get() == clip) return state.get();
  return nullptr;
}

}  // namespace

// The lookup is repeated while the reference is empty, so an Animation added later is still found;
// callers must handle null.
engine::Animation* PlayAnim::Anim() {
  if (!animComp_) animComp_ = GetComponent<engine::Animation>();
  return animComp_.get();
}

std::string PlayAnim::ClipName() {
  // Once found, the default clip is kept, so a later change of the component's clip does not
  // change the name returned. While nothing is found, the next call searches again.
  if (!animClip_) {
    engine::Animation* animation = Anim();
    if (!animation) return "";
    animClip_ = animation->clip;
    if (!animClip_)
      for (const auto& state : animation->states())
        if (state->clip()) {
          animClip_ = state->clip();
          break;
        }
  }
  return animClip_ ? animClip_->name() : "";
}

void PlayAnim::Awake() {
  initialClipsOrder.clear();
  if (engine::Animation* animation = Anim())
    for (const auto& state : animation->states()) initialClipsOrder.push_back(state->name());
}

void PlayAnim::OnEnable() {
  if (playOnEnable) PlayDefault();
}

void PlayAnim::OnDisable() { StopRoutine(); }

void PlayAnim::StopRoutine() {
  // Raised even when no routine runs. A routine can be stopped from inside its own step and still
  // reach its completion; the old number then keeps that completion from clearing the handle of
  // the routine that replaced it.
  ++generation_;
  if (routine_.isRunning()) StopCoroutine(routine_);
  routine_ = {};
}

void PlayAnim::StartRoutine(engine::Routine routine) { routine_ = StartCoroutine(std::move(routine)); }

void PlayAnim::Play(bool play) {
  if (play) {
    PlayDefault();
    return;
  }
  if (engine::Animation* animation = Anim()) animation->Stop();
}

void PlayAnim::PlayDefinedClip() { PlayDefault(); }

// A null clip or a missing Animation is refused too; logError decides only whether the refusal is
// logged.
bool PlayAnim::CheckClip(const std::shared_ptr<engine::AnimationClip>& clip, bool logError) {
  engine::Animation* animation = Anim();
  if (animation && clip && StateOf(*animation, clip.get())) return true;
  if (!logError) return false;
  const std::string name = clip ? clip->name() : "";
  bool sameName = false;
  if (animation)
    for (const auto& state : animation->states())
      if (state->clip() && state->clip()->name() == name) sameName = true;
  if (sameName)
    engine::Debug::LogError("Animation clips contains clip with same name " + name, &gameObject());
  else
    engine::Debug::LogError("Animation clips don't contain clip " + name + " (" +
                                std::to_string(clip ? clip->GetInstanceID() : 0) + ")",
                            &gameObject());
  return false;
}

void PlayAnim::PlayClip(const std::shared_ptr<engine::AnimationClip>& clip) {
  if (CheckClip(clip, true)) Play(clip->name(), useUnscaledTime, nullptr);
}

void PlayAnim::Play(const std::string& clipName, bool unscaled, Callback onUnscaledComplete) {
  // Recorded before any check, so a request that cannot start still moves the position PlayNext
  // continues from.
  lastPlayedClip = clipName;
  engine::Animation* animation = Anim();
  if (!unscaled) {
    if (!animation) return;
    // A hand-driven play leaves the state's speed at 0; without this reset the engine would play
    // the same clip standing still.
    if (engine::AnimationState* state = animation->GetState(clipName)) state->SetSpeed(1.f);
    animation->Play(clipName);
    return;
  }
  StopRoutine();
  if (!gameObject().activeInHierarchy()) return;
  // gen is read after StopRoutine raised the counter, so it matches until the next stop. routine_
  // is cleared before done runs, because done may start another play whose handle must survive.
  StartRoutine(PlayWithUnscaledTime(animComp_, clipName, [this, gen = generation_, done = std::move(onUnscaledComplete)] {
    if (gen != generation_) return;  // stopped from inside its own step (an event that replays)
    routine_ = {};
    if (done) done();
  }));
}

void PlayAnim::PlayManual(const std::shared_ptr<engine::AnimationClip>& clip, bool unscaled,
                          Callback onUnscaledComplete) {
  if (CheckClip(clip, true)) Play(clip->name(), unscaled, std::move(onUnscaledComplete));
}

void PlayAnim::PlayManual(const std::string& clipName, bool unscaled, Callback onAnimEnd) {
  // Checked first, unlike in Play, so on an inactive object the last played clip stays as it was.
  if (!gameObject().activeInHierarchy()) return;
  StopRoutine();
  lastPlayedClip = clipName;
  // Called to fill animComp_, which the routines below receive by reference handle.
  Anim();
  Callback done = [this, gen = generation_, end = std::move(onAnimEnd)] {
    if (gen != generation_) return;
    routine_ = {};
    if (end) end();
  };
  StartRoutine(unscaled ? PlayWithUnscaledTime(animComp_, clipName, std::move(done))
                        : Play(animComp_, clipName, std::move(done)));
}

void PlayAnim::PlayNext(bool loop) {
  if (!lastPlayedClip) {
    PlayDefault();
    return;
  }
  // The order holds state names while ClipName gives a clip's name, so the default is found only
  // where the two agree; if either index is missing, nothing is played.
  const std::string defaultName = ClipName();
  const std::string last = *lastPlayedClip;
  const int defaultIndex = IListExtensions::FindIndex(initialClipsOrder, [&](const std::string& n) { return n == defaultName; });
  const int lastIndex = IListExtensions::FindIndex(initialClipsOrder, [&](const std::string& n) { return n == last; });
  if (defaultIndex < 0 || lastIndex < 0) return;
  // With A, B, C and default A, the step after C asks for index 3, which rolls over to 0. That is
  // the default, so without loop the call ends there and C remains the last played clip.
  const int next = PlonUtils::RollValueI(lastIndex + 1, 0, static_cast<int>(initialClipsOrder.size()) - 1);
  if (next == defaultIndex && !loop) return;
  Play(initialClipsOrder[static_cast<std::size_t>(next)], useUnscaledTime, nullptr);
}

void PlayAnim::RewindAnim() { RewindAnim(ClipName()); }

void PlayAnim::RewindAnim(const std::string& clipName) {
  engine::Animation* animation = Anim();
  if (!animation) return;
  if (engine::AnimationState* state = animation->GetState(clipName)) state->SetTime(0.f);
  animation->Sample();
}

void PlayAnim::RewindAnim(const std::shared_ptr<engine::AnimationClip>& clip) {
  if (CheckClip(clip, true)) RewindAnim(clip->name());
}

// The routine is not stored in routine_, so StopRoutine cannot end it and isHandDriven does not
// report it. The clip name is fixed at the call, not when the routine first runs.
engine::Routine PlayAnim::PlayManual(DeltaTimeFunc funcGetDeltaTime, Callback onComplete, float progressTime) {
  Anim();
  return PlayManual(animComp_, ClipName(), std::move(onComplete), std::move(funcGetDeltaTime), progressTime);
}

engine::Routine PlayAnim::Play(engine::Ref<engine::Animation> animation, std::string clipName, Callback onComplete) {
  co_await PlayManual(std::move(animation), std::move(clipName), std::move(onComplete),
                      [] { return engine::Time::deltaTime(); }, 0.f);
}

engine::Routine PlayAnim::PlayWithUnscaledTime(engine::Ref<engine::Animation> animation, std::string clipName,
                                               Callback onComplete) {
  co_await PlayManual(std::move(animation), std::move(clipName), std::move(onComplete),
                      [] { return engine::Time::unscaledDeltaTime(); }, 0.f);
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first wait. A missing state or clip, or an Animation lost on the way, ends the
// routine without onComplete.
engine::Routine PlayAnim::PlayManual(engine::Ref<engine::Animation> animation, std::string clipName,
                                     Callback onComplete, DeltaTimeFunc funcGetDeltaTime, float progressTime) {
  engine::Animation* anim = animation.get();
  engine::AnimationState* state = anim ? anim->GetState(clipName) : nullptr;
  if (!state || !state->clip()) co_return;
  // Shared ownership keeps the clip and its events alive across frames, even if the state goes
  // away.
  const std::shared_ptr<engine::AnimationClip> clip = state->clip();
  state->SetSpeed(0.f);
  float t = progressTime;
  anim->Rewind();
  anim->Play(clipName);
  // The engine's own pass must neither move this state nor play its events: the routine poses
  // the object and sends the events itself.
  state->SetEnabled(false);
  // Waiting here keeps the starting frame's delta out of the clip time: with 0.125 s frames the
  // first pose is at 0.125.
  co_await engine::NextFrame();
  std::vector<engine::AnimationEvent> fired;
  auto sample = [&] {
    // Clamped to the clip's end: at length 1 and t = 1.1 the pose is the one at 1.
    if (engine::Animation* a = animation.get()) clip->SampleAnimation(a->gameObject(), std::min(t, clip->length()));
  };
  while (true) {
    // Looked up again after each wait, since the component or the state may have gone between
    // frames.
    if (!animation || !(state = animation->GetState(clipName))) co_return;
    t += funcGetDeltaTime ? funcGetDeltaTime() : 0.f;
    state->SetTime(t);
    sample();
    for (const engine::AnimationEvent& event : clip->events()) {
      // A long frame can reach several events at once; they are sent in the clip's own order.
      if (t < event.time) continue;
      const bool seen = std::any_of(fired.begin(), fired.end(),
                                    [&](const engine::AnimationEvent& e) { return EventsComparer.Equals(e, event); });
      if (seen) continue;
      fired.push_back(event);
      // A receiver of the previous event may have destroyed the object, so the reference is
      // resolved anew before each send and checked again after the last.
      engine::Animation* a = animation.get();
      if (!a) co_return;
      engine::SendMessage(a->gameObject(), event.function, std::string(event.stringParameter),
                          event.requireReceiver ? engine::SendMessageOptions::RequireReceiver
                                                : engine::SendMessageOptions::DontRequireReceiver);
    }
    if (!animation) co_return;
    if (t >= state->length()) {
      if (state->effectiveWrapMode() != engine::WrapMode::Loop) {
        // Posed again after the events, so the final pose stands even if a receiver moved the
        // object.
        sample();
        if (onComplete) onComplete();
        co_return;
      }
      // Forgetting the sent events lets them fire again in the next pass.
      fired.clear();
      t = 0.f;
    }
    co_await engine::NextFrame();
  }
}
