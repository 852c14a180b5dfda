// Hint: one hint placed in a scene. It takes part while enabled: enabling registers it with the
// hint system, disabling or destroying unregisters it. CallHint gives it (callForShow, then the
// code callback). Priorities change without re-sorting. Shown by tests/hint_system_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/reflect/event.h"

enum class AskType { HintSome = 0, SolveMinigame = 1 };

class Hint final : public engine::Behaviour {
 public:
  std::string id;                   // names the hint within its scene
  int priority = 0;                 // higher wins
  int price = 1;                    // coins, 0 or more
  bool freezeTimeWhenAsk = true;    // the dialog stops time while open for this hint
  AskType askType = AskType::HintSome;
  engine::Multicast<Hint*> onHintCalled;  // code only; after the hint was given
  engine::Event<> callForShow;            // what giving the hint does

  void CallHint();
  // Once the hint is registered, its priority changes through these two.
  void ChangePriority(int p);
  void SetPriorityWithoutNotify(int p);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
