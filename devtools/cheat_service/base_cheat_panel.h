// BaseCheatPanel: the base of every debug panel. Open activates the panel's object, Close
// deactivates it (a closed panel is destroyed at the next tool click). Panels do their work in
// their own engine callbacks and button handlers. Shown by tests/cheat_service_test.cpp.
#pragma once

#include "engine/core/component.h"

namespace Quor_common::Cheats::Panels {

class BaseCheatPanel : public engine::Behaviour {
 public:
  void Open();
  void Close();
};

}  // namespace Quor_common::Cheats::Panels
