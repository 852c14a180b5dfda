/*
 * A single routine advances all rollers frame by frame, handing each the total drag since the
 * start rather than a step. _spinning makes Rotate ignore calls until the routine ends or
 * OnDisable cuts it off. Only the first way invokes onRollEnd.
 */
#include "minigames/digit_roller_lock/lock_digit_roller_animation.h"

#include <algorithm>

#include "engine/core/time.h"

void LockDigitRollerAnimation::Rotate(int times) {
  if (_spinning || !gameObject().activeInHierarchy()) return;
  _spinning = true;
  _routine = StartCoroutine(Spin(times));
}

engine::Routine LockDigitRollerAnimation::Spin(int times) {
  if (sound) sound->PlayRand("tick");
  std::vector<float> targets;
  std::vector<float> progress(rollers.size(), 0.f);
  // One digit takes twice minAlphaDist, so 10 digits at distance 1 make a target of 20. A missing
  // roller gets 0 and is never pending.
  for (const engine::Ref<LockDigitRoller>& roller : rollers)
    targets.push_back(roller ? roller->minAlphaDist * static_cast<float>(times) * 2.f : 0.f);
  while (true) {
    bool pending = false;
    for (std::size_t i = 0; i < rollers.size(); ++i) pending = pending || progress[i] < targets[i];
    if (!pending) {
      _routine = {};
      _spinning = false;
      onRollEnd.Invoke();
      co_return;
    }
    for (std::size_t i = 0; i < rollers.size(); ++i) {
      // The exact comparison works because std::min below lands progress precisely on the target.
      if (progress[i] == targets[i] || !rollers[i]) continue;
      progress[i] = std::min(progress[i] + engine::Time::deltaTime() * rotationSpeed, targets[i]);
      rollers[i]->HandleDrag({0.f, -progress[i], 0.f}, false);
    }
    co_await engine::NextFrame{};
  }
}

void LockDigitRollerAnimation::OnDisable() {
  if (!_spinning) return;
  _spinning = false;
  for (const engine::Ref<LockDigitRoller>& roller : rollers)
    if (roller) roller->HandleDrag(engine::Vector3::zero(), false);
  if (_routine) StopCoroutine(_routine);
  _routine = {};
}
