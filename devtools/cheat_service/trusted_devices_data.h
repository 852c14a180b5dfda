// TrustedDevicesData: the built-in allow list of test devices (identifiers as the platform
// reports them: 32 lowercase hexadecimal characters). ThisDeviceIsListed looks this device up;
// when its identifier cannot be read (empty) it logs "Quor(BootStrapper): Device not recognized"
// and answers false. Shown by tests/cheat_service_test.cpp.
#pragma once

#include <array>
#include <string_view>

namespace Quor_common::Cheats::Core {

struct TrustedDevicesData {
  static const std::array<std::string_view, 13> DevicesIds;

  static bool ThisDeviceIsListed();
};

}  // namespace Quor_common::Cheats::Core
