// CheatBtnForTrustedDevice: the hidden button of listed test devices. Every sixth click (no
// time window) toggles the overlay; on an unlisted device clicks are ignored. It takes the
// overlay service through Construct. Shown by tests/cheat_enabling_test.cpp.
#pragma once

#include <memory>

#include "devtools/cheat_service/cheat_service.h"
#include "engine/core/component.h"
#include "engine/input/pointer_events.h"

namespace Quor_common::Cheats::Core {

class CheatBtnForTrustedDevice final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr int CLICKS_MAX_COUNT = 5;

  void Construct(std::shared_ptr<CheatService> cheatService) { _cheatService = std::move(cheatService); }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  std::shared_ptr<CheatService> _cheatService;
  int _clicksCount = 0;
  bool _isSupported = false;
};

}  // namespace Quor_common::Cheats::Core
