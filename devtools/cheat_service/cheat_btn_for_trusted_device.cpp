/*
 * Settles in Start whether clicks count and which service they toggle, then counts them.
 */
#include "devtools/cheat_service/cheat_btn_for_trusted_device.h"

#include "devtools/cheat_service/trusted_devices_data.h"

namespace Quor_common::Cheats::Core {

void CheatBtnForTrustedDevice::Start() {
  if (!_cheatService) _cheatService = CheatService::FromAppContainer();
  _isSupported = TrustedDevicesData::ThisDeviceIsListed();
}

void CheatBtnForTrustedDevice::OnPointerClick(engine::PointerEventData&) {
  if (!_isSupported) return;
  // Clicks one to five leave the count at 1 to 5; the sixth makes it 6 > 5, which resets it and
  // toggles.
  if (++_clicksCount > CLICKS_MAX_COUNT) {
    _clicksCount = 0;
    if (_cheatService) _cheatService->Toggle();
  }
}

}  // namespace Quor_common::Cheats::Core
