// OnCollectableChange: compares the count of one collectable with a value and fires its event
// fields with the result: on its first frame, on enable and disable when asked, and on every
// change of that key; InvokeType decides whether an inactive object fires.
// Shown by tests/collectables_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "foundation/blocks/action_behaviour.h"

namespace Collectables {

enum class Condition { Equals = 0, NotEquals = 1, Less = 2, Greater = 3, LessOrEqual = 4, GreaterOrEqual = 5 };

class OnCollectableChange : public engine::Behaviour {
 public:
  InvokeType invokeType = InvokeType::Always;
  Condition condition = Condition::Equals;
  std::string collectable;  // the key watched
  int value = 0;            // compared with the count
  bool refreshOnEnable = false;
  bool refreshOnDisable = false;
  engine::Event<bool> OnChangeB;  // the result
  engine::Event<> OnChange;       // result true
  engine::Event<> OnChangeInv;    // result false

  void Refresh(int count);
  // Only when `name` is the watched key.
  void Refresh(const std::string& name, int count);
  // Throws std::invalid_argument for a condition outside the six.
  bool CalcResult(int count) const;
  bool CanBeIvoked() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCountChange(const std::string& key, int newCount, int delta);
};

}  // namespace Collectables
