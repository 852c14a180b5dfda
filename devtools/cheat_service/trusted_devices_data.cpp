/*
 * Compares the device identifier with a fixed list, exactly and with regard to case, and turns
 * down an unreadable one before the search.
 */
#include "devtools/cheat_service/trusted_devices_data.h"

#include <algorithm>
#include <string>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace Quor_common::Cheats::Core {

// The size 13 is also in the declaration, so both change together. Too few entries would still
// compile and leave empty views at the end.
const std::array<std::string_view, 13> TrustedDevicesData::DevicesIds = {
    "5ae2f4aca48fa34910a6fdbdb84dae02",
    "b6a43a53cf82dfd2c75e2345cf88504c",
    "75ee20e855cc7a89c3bf1469026e9f1b",
    "f2ad5883665324c9a0f590bb330f9679",
    "452b0f7bb53a81dbe405ef8e271c5658",
    "815367500db5619a4f49324f050e348e",
    "973a580286d3d3ad0de43d3ec8086d4a",
    "54ffe3d4b26b9516a8813b98dbb1a5f7",
    "f0da25320c2c5a0fcd6295c6314bae43",
    "8b5d60977abb34f72ced04e8416911f1",
    "d3c12f500945fa68e64f6e176923b509",
    "43d1ac91b3c71e8bdf42f2391d0780af",
    "6e9cd05e5c9b636b2a324b3609e2037d"
};

bool TrustedDevicesData::ThisDeviceIsListed() {
  const std::string& id = engine::SystemInfo::deviceUniqueIdentifier();
  // Tested first so that an empty identifier cannot match an empty entry.
  if (id.empty()) {
    engine::Debug::Log("Quor(BootStrapper): Device not recognized");
    return false;
  }
  return std::find(DevicesIds.begin(), DevicesIds.end(), id) != DevicesIds.end();
}

}  // namespace Quor_common::Cheats::Core
