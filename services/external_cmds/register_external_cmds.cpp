/*
 * Adds two component types to the type registry under fixed text names. The command receiver also
 * gets one named operation for each page call it handles, while the play status switch gets none.
 * Nothing is created here; the function only fills the registry it is given.
 */
#include "services/external_cmds/register_external_cmds.h"

#include "engine/core/reflect/type_registry.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/external_cmds/game_play_status_service.h"

// GamePlayStatusService itself is not added, as it does not derive from engine::Behaviour. In this
// function that name means the namespace around AutoStatusChanger.
void RegisterExternalCmdsComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  // The operation names are the same 20 that ExternalCmdsService::Dispatch accepts, but the two
  // lists are separate, so a renamed or new page call has to be entered in both to keep them
  // equal. Recieve is overloaded, and the cast selects the version that takes text.
  registry.Add<ExternalCmds::ExternalCmdsService>("ExternalCmdsService")
      .Operation("Recieve", static_cast<void (ExternalCmds::ExternalCmdsService::*)(const std::string&)>(
                                &ExternalCmds::ExternalCmdsService::Recieve))
      .Operation("SetUserAutentificatedState", &ExternalCmds::ExternalCmdsService::SetUserAutentificatedState)
      .Operation("OnAutentificationClose", &ExternalCmds::ExternalCmdsService::OnAutentificationClose)
      .Operation("SetRateAvailiableState", &ExternalCmds::ExternalCmdsService::SetRateAvailiableState)
      .Operation("SetMoreGames", &ExternalCmds::ExternalCmdsService::SetMoreGames)
      .Operation("SetCurrentLanguage", &ExternalCmds::ExternalCmdsService::SetCurrentLanguage)
      .Operation("SetDomain", &ExternalCmds::ExternalCmdsService::SetDomain)
      .Operation("SdkInited", &ExternalCmds::ExternalCmdsService::SdkInited)
      .Operation("SdkIsNotInited", &ExternalCmds::ExternalCmdsService::SdkIsNotInited)
      .Operation("OnAdsInterstitialOpen", &ExternalCmds::ExternalCmdsService::OnAdsInterstitialOpen)
      .Operation("OnAdsInterstitialClose", &ExternalCmds::ExternalCmdsService::OnAdsInterstitialClose)
      .Operation("OnAdsInterstitialFailed", &ExternalCmds::ExternalCmdsService::OnAdsInterstitialFailed)
      .Operation("OnAdsRewardOpen", &ExternalCmds::ExternalCmdsService::OnAdsRewardOpen)
      .Operation("OnAdsRewardRecieved", &ExternalCmds::ExternalCmdsService::OnAdsRewardRecieved)
      .Operation("OnAdsRewardClose", &ExternalCmds::ExternalCmdsService::OnAdsRewardClose)
      .Operation("OnAdsRewardFailed", &ExternalCmds::ExternalCmdsService::OnAdsRewardFailed)
      .Operation("RateAvailiable", &ExternalCmds::ExternalCmdsService::RateAvailiable)
      .Operation("RateUnavailiable", &ExternalCmds::ExternalCmdsService::RateUnavailiable)
      .Operation("UserLogined", &ExternalCmds::ExternalCmdsService::UserLogined)
      .Operation("UserUnlogined", &ExternalCmds::ExternalCmdsService::UserUnlogined);
  // No operations are needed, because this component acts through OnEnable and OnDisable.
  registry.Add<GamePlayStatusService::AutoStatusChanger>("AutoStatusChanger");
}
