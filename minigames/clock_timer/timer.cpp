/*
 * Runs the countdown as one coroutine whose handle, countdown_, also serves as the "busy" flag for
 * starting, stopping and isCounting(). With a count of 3 it shows 3, 2, 1 for a second each, and
 * the last tick is followed at once by 0 and onTimeEnd.
 */
#include "minigames/clock_timer/timer.h"

#include "engine/core/log.h"

void Timer::StartTimer(int count) {
  if (countdown_.isRunning()) return;
  if (!coroutineOwner) coroutineOwner = this;
  countdown_ = coroutineOwner->StartCoroutine(Countdown(count));
}

engine::Routine Timer::Countdown(int count) {
  const engine::Ref<Timer> self = this;
  int t = count;
  while (true) {
    if (t <= 0) {
      ShowNumber(0);
      // Cleared before the event, so a listener finds the timer idle and can start the next
      // countdown.
      countdown_ = {};
      onTimeEnd.Invoke();
      co_return;
    }
    ShowNumber(t);
    co_await engine::WaitForSeconds(1.f);
    // On another owner the coroutine can outlive this timer, so no member may be touched after the
    // wait until this check.
    if (!self) co_return;
    t -= 1;
    onTick.Invoke();
  }
}

void Timer::ShowNumber(int number) {
  if (sprites.size() < 10) {
    engine::Debug::LogError("Timer: sprites must hold the ten digit images", this);
    return;
  }
  int rest = number < 0 ? 0 : number;
  for (const engine::Ref<engine::SpriteRenderer>& renderer : spriteRenderers) {
    if (renderer) renderer->sprite = sprites[static_cast<std::size_t>(rest % 10)];
    // Divides even for an empty slot, so later digits keep their places. 123 on two renderers
    // shows 23.
    rest /= 10;
  }
}

void Timer::OnEnable() {
  if (startOnEnable) StartTimer(seconds);
}

void Timer::OnDisable() {
  if (!resetOnDisable || !countdown_.isRunning()) return;
  if (coroutineOwner) coroutineOwner->StopCoroutine(countdown_);
  countdown_ = {};
  ShowNumber(0);
}
