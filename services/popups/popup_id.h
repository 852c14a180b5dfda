// PopupId: the popups, named after their templates under "Popups/" (one unsigned byte);
// PopupCloseResult: how a popup was closed. Shown by tests/popup_service_test.cpp.
#pragma once

#include <cstdint>
#include <string>

namespace QuorSubmodules_Data::QuorCommon::PopupsService {

enum class PopupId : std::uint8_t { None = 0, PushRequest = 1, DoYouWantToLogin = 100, AlreadyRated = 101, NoSignal = 200 };

// The value's name; the decimal digits of an undefined value.
std::string NameOf(PopupId id);

}  // namespace QuorSubmodules_Data::QuorCommon::PopupsService

namespace Quor_common::PopupsService {

using QuorSubmodules_Data::QuorCommon::PopupsService::PopupId;

enum class PopupCloseResult : std::int32_t { None = 0, Ok = 1, Cancel = 2, Yes = 3, No = 4 };

}  // namespace Quor_common::PopupsService
