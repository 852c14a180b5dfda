// UiDeathDummy: a small panel that registers itself as `inst` and hides on its first frame;
// Show and Hide (or OnClickResume) switch it. Main thread. Shown by tests/main_menu_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class UiDeathDummy final : public engine::Behaviour {
 public:
  static inline engine::Ref<UiDeathDummy> inst;

  void Show();
  void Hide();
  void OnClickResume() { Hide(); }

 protected:
  void Start() override;
};
