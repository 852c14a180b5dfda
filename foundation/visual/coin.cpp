/*
 * Spins single coins by changing the x scale of an inner transform, and flies a pool of them to a
 * target. Play starts the Stream coroutine, which launches the coins one after another, each with
 * its own move, scale and sideways tweens, then waits for the last flight and calls back. The
 * outer transform carries the flight and the growth while the inner one carries the spin and the
 * swing, so the tweens and Update don't overwrite each other.
 */
#include "foundation/visual/coin.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween_shortcuts.h"

namespace Quor_common::General::Mechanics::Coin {

namespace {

// Accepts the two ends in either order, so a range of {100, -100} works like {-100, 100}.
float Between(engine::Vector2 ends) { return engine::Random::Range(std::min(ends.x, ends.y), std::max(ends.x, ends.y)); }

}  // namespace

void Coin::Awake() {
  _currentScale = {engine::Random::Range(-1.f, 1.f), 1.f, 1.f};
  if (engine::Transform* inner = _innerCoin.get()) inner->SetLocalScale(_currentScale);
  // The configured speed is the centre of the draw and is overwritten by it: 5 with a spread of
  // 0.8 gives 4.2 to 5.8.
  _rotationSpeed = engine::Random::Range(_rotationSpeed - _randomnessVariable, _rotationSpeed + _randomnessVariable);
}

void Coin::Update() {
  float x = _currentScale.x;
  if (x > 1.f) _isRightRotation = false;
  if (x < -1.f) _isRightRotation = true;
  // Skips the thin middle by jumping across zero: a growing x of -0.2 becomes 0.25 and a shrinking
  // 0.2 becomes -0.25, before this frame's step is added.
  if (_isRightRotation && x > -0.25f && x < 0.f) x = 0.25f;
  if (!_isRightRotation && x > 0.f && x < 0.25f) x = -0.25f;
  x += _rotationSpeed * engine::Time::deltaTime() * (_isRightRotation ? 1.f : -1.f);
  _currentScale = {x, 1.f, 1.f};
  if (engine::Transform* inner = _innerCoin.get()) inner->SetLocalScale(_currentScale);
}

void Coin::YoyoIncline(engine::Vector3 offset, float fullTime) {
  // Two loops of half the time each give one trip out and one back, which together last fullTime.
  if (engine::Transform* inner = _innerCoin.get())
    engine::TweenLocalMove(*inner, offset, fullTime / 2.f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
}

void CoinsStream::Play(engine::Vector3 from, engine::Vector3 target, Callback callbackFull, Callback callbackEveryCoin) {
  StartCoroutine(Stream(from, target, std::move(callbackFull), std::move(callbackEveryCoin)));
}

void CoinsStream::Play(engine::Vector3 from, engine::Vector3 target, Callback callbackFull, Callback callbackEveryCoin,
                       float time) {
  // The time is stored, so later calls without one use it too.
  _streamTime = time;
  Play(from, target, std::move(callbackFull), std::move(callbackEveryCoin));
}

engine::Routine CoinsStream::Stream(engine::Vector3 from, engine::Vector3 target, Callback callbackFull,
                                    Callback callbackEveryCoin) {
  // Works on a copy, since _coinsPool may change while the coroutine is suspended between coins.
  const std::vector<engine::Ref<Coin>> pool = _coinsPool;
  for (const engine::Ref<Coin>& ref : pool) {
    Coin* coin = ref.get();
    if (!coin) continue;
    engine::Transform& t = *coin->Transform();
    const float r = _spawnRadiousVariable;
    t.SetPosition(from + engine::Vector3(engine::Random::Range(-r, r), engine::Random::Range(-r, r), 0.f));
    t.SetLocalScale(engine::Vector3::zero());
    coin->gameObject().SetActive(true);
    // Delay and flight add up to _streamTime + 0.1, whatever the delay: with 2 s a coin arrives
    // 2.1 s after its launch. The scale tween below has no delay and is back at zero after 2 s.
    engine::TweenMove(t, target, _streamTime - _delayBeforeFly + 0.1f)
        .SetDelay(_delayBeforeFly)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([ref, callbackEveryCoin] {
          // The coin is looked up again on arrival because it may be gone by then.
          if (Coin* arrived = ref.get()) arrived->gameObject().SetActive(false);
          if (callbackEveryCoin) callbackEveryCoin();
        });
    engine::TweenScale(t, engine::Vector3::one(), _streamTime / 2.f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
    coin->YoyoIncline({Between(_xInclinationRange), Between(_yInclinationRange), 0.f}, _streamTime);
    co_await engine::WaitForSeconds(0.1f);
  }
  // Counted from the wait after the last launch, so it outlasts the last flight: with 2 s that is
  // 0.1 + 2.1 = 2.2 s against 2.1 s. An empty pool still waits and then calls callbackFull.
  co_await engine::WaitForSeconds(_streamTime + 0.1f);
  co_await engine::NextFrame();
  if (callbackFull) callbackFull();
}

}  // namespace Quor_common::General::Mechanics::Coin
