// The store buttons. Framework: Rate::RateButton asks the rate service, ButtonMoreGames the
// more-games service, on their own button's clicks while enabled. Game: RateButton and
// MoreGamesButton open fixed links from OnClick, bound in scene data. LikeScaler pulses an
// element's size (unscaled time) and its Banner opens another app's page. Main thread.
// Shown by ../more_games/tests/more_games_service_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "services/more_games/more_games_service.h"
#include "services/rate/rate_service.h"

namespace QuorSubmodules::QuorCommon::Rate {

class RateButton final : public engine::Behaviour {
 public:
  void Construct(std::shared_ptr<IRateService> rateService) { _rateService = std::move(rateService); }
  void Click();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<IRateService> _rateService;
  engine::Ref<engine::Button> _btn;
};

}  // namespace QuorSubmodules::QuorCommon::Rate

namespace QuorSubmodules::QuorCommon::MoreGamesService {

class ButtonMoreGames final : public engine::Behaviour {
 public:
  void Construct(std::shared_ptr<IMoreGamesService> moreGamesService) { _moreGamesService = std::move(moreGamesService); }
  void Click();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<IMoreGamesService> _moreGamesService;
  engine::Ref<engine::Button> _button;
};

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService

class RateButton final : public engine::Behaviour {
 public:
  void OnClick();
};

class MoreGamesButton final : public engine::Behaviour {
 public:
  void OnClick();
};

class LikeScaler final : public engine::Behaviour {
 public:
  static constexpr const char* kBannerLink = "market://details?id=com.quor.quest2";

  engine::Vector2 firstState;  // sizes, canvas units
  engine::Vector2 secondState;
  engine::Vector2 finalState;
  float speed = 1.f;      // canvas units per second, times 7, 4 and 2 by phase
  bool loop = false;
  float loopDelay = 0.f;  // seconds, scaled time

  void Banner();

 protected:
  void Start() override;

 private:
  engine::Routine Pulse();
  engine::Routine MoveTo(engine::Vector2 target, float rate);

  engine::Ref<engine::RectTransform> mytrans;
};
