/*
 * Sends store button clicks to a service or a fixed link, and pulses an element's size. The two
 * framework buttons take their service and sibling button in Awake, then add Click in OnEnable and
 * remove it in OnDisable, so repeated enabling does not stack listeners. Without a service, a
 * click does nothing. LikeScaler runs one coroutine from Start that awaits MoveTo for one size
 * after another.
 */
#include "services/rate/rate_buttons.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "services/general/scene_injection.h"
#include "services/more_games/store_links.h"

namespace QuorSubmodules::QuorCommon::Rate {

void RateButton::Awake() {
  // A service given through Construct before Awake is kept; the container is asked only when there
  // is none.
  if (!_rateService) General::Installers::InjectFromAppContainer(*this);
  _btn = GetComponent<engine::Button>();
}

void RateButton::OnEnable() {
  if (_btn) _btn->onClick.AddListener(this, &RateButton::Click);
}

void RateButton::OnDisable() {
  if (_btn) _btn->onClick.RemoveListener(this, &RateButton::Click);
}

void RateButton::Click() {
  if (_rateService) _rateService->TryToRate();
}

}  // namespace QuorSubmodules::QuorCommon::Rate

namespace QuorSubmodules::QuorCommon::MoreGamesService {

void ButtonMoreGames::Awake() {
  if (!_moreGamesService) General::Installers::InjectFromAppContainer(*this);
  _button = GetComponent<engine::Button>();
}

void ButtonMoreGames::OnEnable() {
  if (_button) _button->onClick.AddListener(this, &ButtonMoreGames::Click);
}

void ButtonMoreGames::OnDisable() {
  if (_button) _button->onClick.RemoveListener(this, &ButtonMoreGames::Click);
}

void ButtonMoreGames::Click() {
  if (_moreGamesService) _moreGamesService->OpenMoreGames();
}

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService

void RateButton::OnClick() { engine::Application::OpenURL(ProjectConfig::RateUs_GooglePlayUrl); }

void MoreGamesButton::OnClick() { engine::Application::OpenURL(ProjectConfig::MoreGames_GooglePlayUrl); }

void LikeScaler::Banner() { engine::Application::OpenURL(kBannerLink); }

void LikeScaler::Start() {
  mytrans = GetComponent<engine::RectTransform>();
  if (mytrans) StartCoroutine(Pulse());
}

engine::Routine LikeScaler::Pulse() {
  do {
    // The rate is distance per second along the straight line between sizes: with speed 1, going
    // from (100, 100) to (114, 100) at rate 7 takes two seconds.
    co_await MoveTo(firstState, speed * 7.f);
    co_await MoveTo(secondState, speed * 4.f);
    co_await MoveTo(finalState, speed * 2.f);
    // Read once a round, so clearing loop during a pulse lets that round finish first.
    if (!loop) co_return;
    co_await engine::WaitForSeconds(loopDelay);
  } while (true);
}

engine::Routine LikeScaler::MoveTo(engine::Vector2 target, float rate) {
  while (mytrans && (mytrans->sizeDelta - target).sqrMagnitude() >= 1e-10f) {
    co_await engine::NextFrame();
    // The element may have gone during the frame's wait, so it is tested again before use.
    if (!mytrans) co_return;
    mytrans->sizeDelta = engine::Vector2::MoveTowards(mytrans->sizeDelta, target, rate * engine::Time::unscaledDeltaTime());
  }
}
