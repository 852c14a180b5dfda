// KonamiCodeCatcher: on any device, a sequence of ten gestures (swipes beyond a fifth of the
// longer screen side, or taps shorter than that) toggles the overlay. The last ten gestures are
// compared after each one; a release whose move stays within the threshold on both axes but is
// no tap is dropped. The sequence is scene data, with a built-in default. Shown by
// tests/cheat_enabling_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "devtools/cheat_service/cheat_service.h"
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace Quor_common::Cheats::Core {

enum class SwypeType { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Tap = 5 };

class KonamiCodeCatcher final : public engine::Behaviour {
 public:
  // The access sequence: ten of Up, Down, Left, Right, Tap.
  std::vector<SwypeType> _konameCodeSwypes = {SwypeType::Up,   SwypeType::Up,    SwypeType::Down, SwypeType::Down,
                                              SwypeType::Left, SwypeType::Right, SwypeType::Left, SwypeType::Right,
                                              SwypeType::Tap,  SwypeType::Tap};

  void Construct(std::shared_ptr<CheatService> cheatService) { _cheatService = std::move(cheatService); }
  void EnableCheats();
  // The gesture from `start` to `end` (screen pixels, y up) against a threshold in pixels.
  static SwypeType Classify(engine::Vector2 start, engine::Vector2 end, int threshold);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Add(SwypeType swype);

  std::shared_ptr<CheatService> _cheatService;
  std::vector<SwypeType> _swypes;  // the last gestures, at most ten
  bool _lastPressedState = false;
  engine::Vector2 _lastMousePosition;  // where the current press began
  int _minSwypeDistance = 0;           // pixels
};

}  // namespace Quor_common::Cheats::Core
