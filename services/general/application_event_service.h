// ApplicationEventService: relays the app's focus changes to the static callback OnAppFocus,
// a plain assignable field (not an event) that starts empty; while it is empty focus changes
// are dropped. Shown by tests/general_services_test.cpp.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace QuorSubmodules::QuorCommon::General {

class ApplicationEventService final : public engine::Behaviour {
 public:
  static inline std::function<void(bool focus)> OnAppFocus;

 protected:
  void OnApplicationFocus(bool focus) override;
};

}  // namespace QuorSubmodules::QuorCommon::General
