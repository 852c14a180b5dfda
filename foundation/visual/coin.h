// Coin and CoinsStream: a flat coin sprite that fakes a spin by swinging its x scale (never
// thinner than a quarter), and a pool of such coins flown from one point to another, 0.1 s
// apart, each growing and shrinking and swinging sideways on the way; callbacks per arrival and
// once after the whole stream. Shown by tests/visual_components_test.cpp.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Quor_common::General::Mechanics::Coin {

class Coin : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _selfTransform;  // the coin's own transform
  engine::Ref<engine::Transform> _innerCoin;      // the spinning sprite child
  float _rotationSpeed = 5.f;                     // x-scale units per second
  float _randomnessVariable = 0.8f;               // spread of the speed
  bool _isRightRotation = false;
  engine::Vector3 _currentScale{1.f, 1.f, 1.f};

  engine::Transform* Transform() const { return _selfTransform ? _selfTransform.get() : &transform(); }
  // Swings the inner sprite to `offset` (local) and back over fullTime seconds.
  void YoyoIncline(engine::Vector3 offset, float fullTime);

 protected:
  void Awake() override;
  void Update() override;
};

class CoinsStream : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  std::vector<engine::Ref<Coin>> _coinsPool;  // inactive coins
  float _streamTime = 2.f;                     // seconds each coin is on its way, about
  engine::Vector2 _xInclinationRange{-100.f, 100.f};
  engine::Vector2 _yInclinationRange{-1.f, 1.f};
  float _spawnRadiousVariable = 0.f;  // world units of spread around the start
  float _delayBeforeFly = 0.f;        // seconds before a coin starts to fly

  int CoinsCount() const { return static_cast<int>(_coinsPool.size()); }
  void Play(engine::Vector3 from, engine::Vector3 target, Callback callbackFull, Callback callbackEveryCoin);
  void Play(engine::Vector3 from, engine::Vector3 target, Callback callbackFull, Callback callbackEveryCoin, float time);

 private:
  engine::Routine Stream(engine::Vector3 from, engine::Vector3 target, Callback callbackFull,
                         Callback callbackEveryCoin);
};

}  // namespace Quor_common::General::Mechanics::Coin
