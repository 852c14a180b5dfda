/*
 * Gives the store buttons and LikeScaler the type names, click operations and size settings by
 * which scene data reaches them.
 */
#include "services/rate/register_rate.h"

#include "engine/core/reflect/type_registry.h"
#include "services/rate/rate_buttons.h"

void RegisterRateComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  // Two classes are called RateButton: this one registers under its qualified name and leaves the
  // bare name to the global class. Scene data refers to these strings, so renaming one breaks its
  // bindings.
  registry.Add<Rate::RateButton>("QuorSubmodules.QuorCommon.Rate.RateButton").Operation("Click", &Rate::RateButton::Click);
  registry.Add<MoreGamesService::ButtonMoreGames>("ButtonMoreGames")
      .Operation("Click", &MoreGamesService::ButtonMoreGames::Click);
  registry.Add<::RateButton>("RateButton").Operation("OnClick", &::RateButton::OnClick);
  registry.Add<MoreGamesButton>("MoreGamesButton").Operation("OnClick", &MoreGamesButton::OnClick);
  registry.Add<LikeScaler>("LikeScaler")
      .Field("firstState", &LikeScaler::firstState)
      .Field("secondState", &LikeScaler::secondState)
      .Field("finalState", &LikeScaler::finalState)
      .Field("speed", &LikeScaler::speed)
      .Field("loop", &LikeScaler::loop)
      .Field("loopDelay", &LikeScaler::loopDelay)
      .Operation("Banner", &LikeScaler::Banner);
}
