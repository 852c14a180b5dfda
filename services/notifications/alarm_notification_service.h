// IAlarmNotificationService / AlarmNotificationService: the local-notification service, a
// component on a persistent object made when the container is built; Construct keeps the
// localization service its reminder texts come from. It schedules nothing yet.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "services/localization/localization_adapter.h"

namespace Quor_common::AlarmNotifications {

class IAlarmNotificationService {
 public:
  virtual ~IAlarmNotificationService() = default;
};

class AlarmNotificationService final : public engine::Behaviour, public IAlarmNotificationService {
 public:
  void Construct(std::shared_ptr<Localizations::ILocalizationService> localization) {
    _localizationService = std::move(localization);
  }

 private:
  std::shared_ptr<Localizations::ILocalizationService> _localizationService;
};

}  // namespace Quor_common::AlarmNotifications
