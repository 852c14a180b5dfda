/*
 * Builds the ads module's bindings and passes them to the monetization installer's static setter.
 */
#include "ads/install_ads.h"

#include "ads/mediation/monetization_bindings.h"
#include "services/bootstrap/monetization_installer.h"

void InstallAdsBindings() {
  using namespace QuorSubmodules::QuorCommon;
  General::Installers::MonetizationInstaller::SetBindings(AdsService::AdsMonetizationBindings());
}
