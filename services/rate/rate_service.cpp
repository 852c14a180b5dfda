/*
 * Passes a rate request to the store implementation that Construct made. Construct therefore has
 * to come before TryToRate; with no configuration provider there is no implementation, and the
 * request ends in a log line. The Yandex implementation works through nested callbacks, each
 * started by the answer to the one before.
 */
#include "services/rate/rate_service.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "services/more_games/store_links.h"

namespace QuorSubmodules::QuorCommon::Rate {

using Quor_common::PopupsService::PopupCloseResult;
using Quor_common::PopupsService::PopupId;

void StoreLinkRateImplementation::TryToRate() { MoreGamesService::OpenStoreLink(*appConfig_, store_); }

void YandexStoreImplementation::TryToRate() {
  // The callbacks capture a plain this, so the object has to outlive the last answer.
  externalCmdsService_->GetAutentificationState([this](bool loggedIn) {
    if (loggedIn) {
      externalCmdsService_->GetRateAvailiableState([this](bool available) {
        if (available)
          externalCmdsService_->ShowRateNativeDialog();
        else
          popupService_->Open(PopupId::AlreadyRated);
      });
      return;
    }
    popupService_->Open(PopupId::DoYouWantToLogin, [this](PopupCloseResult result) {
      if (result != PopupCloseResult::Yes) return;
      // The login result is ignored because the restart asks for the login state again; a failed
      // login leads back to the popup.
      externalCmdsService_->TryToLogin([this](bool) { TryToRate(); });
    });
  });
}

void RateService::Construct(std::shared_ptr<Quor_common::PopupsService::PopupService> /*popupsService*/,
                            std::shared_ptr<ExternalCmds::IExternalCmdsService> /*externalCmdsService*/,
                            std::shared_ptr<App::Provider::IAppConfigProvider> appConfigProvider) {
  _appConfigProvider = std::move(appConfigProvider);
  if (_appConfigProvider)
    _rateImplementation = std::make_unique<GooglePlayRateImplementation>(_appConfigProvider->AppConfig());
}

// Only the key's presence counts: a stored 0 would read as rated too.
bool RateService::AlreadyRated() const { return engine::Prefs::HasKey(RATED_PREFS_KEY); }

void RateService::TryToRate() {
  engine::Prefs::SetInt(RATED_PREFS_KEY, 1);
  if (_rateImplementation)
    _rateImplementation->TryToRate();
  else
    engine::Debug::Log("Rate not Implemented");
}

// Sets the same mark as TryToRate, so AlreadyRated cannot tell the two apart.
void RateService::BadVote() { engine::Prefs::SetInt(RATED_PREFS_KEY, 1); }

}  // namespace QuorSubmodules::QuorCommon::Rate
