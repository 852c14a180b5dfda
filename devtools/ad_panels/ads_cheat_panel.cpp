/*
 * At start the panel clones its heading and button templates for five ad types, hides the
 * templates and starts an endless coroutine that recolours the buttons. A button keeps a type and
 * a source id, not the source itself, so recolouring and presses both look the source up again in
 * the tracked list. If a source leaves that list, its button stays but keeps its last colour and
 * ignores presses. Construct has to come before Start, because the buttons are built once.
 */
#include "devtools/ad_panels/ads_cheat_panel.h"

#include "ads/core/ads_type_name.h"
#include "ads/dummy/a_dummy_ads_implementation.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Ads {

void AdsBtn::Init(AdsType adsType, std::string implId, std::function<void(AdsType, const std::string&)> onClick) {
  _adsType = adsType;
  _implId = std::move(implId);
  _onClick = std::move(onClick);
  if (_text) _text->SetText(_implId);
}

void AdsBtn::SetColor(engine::Color colour) {
  if (_image) _image->SetColor(colour);
}

void AdsBtn::OnPointerClick(engine::PointerEventData&) {
  if (_onClick) _onClick(_adsType, _implId);
}

engine::Color AdsCheatPanel::StateColor(int state) {
  switch (state) {
    case 0: return {0.7f, 1, 0.7f, 1};
    case 1: return {0.7f, 0.7f, 1, 1};
    default: return {1, 0.7f, 0.7f, 1};
  }
}

void AdsCheatPanel::Start() {
  for (AdsType type : {AdsType::Banner, AdsType::Interstitial, AdsType::Reward, AdsType::RewardedInterstitial,
                       AdsType::AppOpen}) {
    // The lookup itself creates the type's entry, so buttons() holds all five types after Start,
    // even those without a button.
    std::vector<AdsBtn*>& list = _buttons[type];
    if (engine::Text* separator = _separator.get())
      if (engine::Text* heading = engine::Instantiate(*separator, separator->transform().parent()))
        heading->SetText(std::string(Quor_common::AdsService::AdsTypeName(type)));
    if (!_adsDebugInfo || !_adsBtn) continue;
    for (const auto& source : _adsDebugInfo->ImplementationsToTrack()) {
      if (dynamic_cast<const AdsService::Implementations::ADummyAdsImplementation*>(source.get())) continue;
      if (AdsBtn* button = engine::Instantiate(*_adsBtn, _adsBtn->transform().parent())) {
        // The callback holds a plain pointer to the panel, so the buttons must not be pressed
        // after the panel is gone.
        button->Init(type, source->ImplId(), [this](AdsType t, const std::string& id) { AdsBtnClickHandler(t, id); });
        list.push_back(button);
      }
    }
  }
  if (_adsBtn) _adsBtn->gameObject().SetActive(false);
  if (_separator) _separator->gameObject().SetActive(false);
  StartCoroutine(Recolour());
  if (_implInfo) {
    std::string info;
    if (_adsDebugInfo)
      for (const auto& source : _adsDebugInfo->Implementations()) info += "\n" + source->ImplId() + " " + source->Description();
    _implInfo->SetText(info);
  }
}

engine::Routine AdsCheatPanel::Recolour() {
  while (true) {
    // The wait comes first, so for the first 0.1 s the buttons are not yet coloured by state.
    co_await engine::WaitForSeconds(0.1f);
    UpdateColors();
  }
}

std::shared_ptr<IAdsImplementation> AdsCheatPanel::Tracked(const std::string& implId) const {
  if (_adsDebugInfo)
    for (const auto& source : _adsDebugInfo->ImplementationsToTrack())
      if (source->ImplId() == implId) return source;
  return nullptr;
}

void AdsCheatPanel::UpdateColors() {
  for (auto& [type, list] : _buttons)
    for (AdsBtn* button : list) {
      auto source = Tracked(button->ImplId());
      if (!source) continue;
      // Showing is tested before ready: a source that is both gets state 1 (blue), not 0 (green).
      button->SetColor(StateColor(source->IsExecutionNow(type) ? 1 : source->IsReadyForShow(type) ? 0 : 2));
    }
}

void AdsCheatPanel::AdsBtnClickHandler(AdsType type, const std::string& implId) {
  auto source = Tracked(implId);
  if (!source) return;
  switch (type) {
    case AdsType::Banner:
      // Only the banner button works as a switch, since a second press has to hide what the first
      // one showed.
      if (source->IsExecutionNow(AdsType::Banner))
        source->HideBanner();
      else
        source->ShowBanner();
      break;
    case AdsType::Interstitial: source->ShowInterstitial({}); break;
    case AdsType::Reward: source->ShowReward({}); break;
    case AdsType::RewardedInterstitial: source->ShowRewardedInterstitial({}); break;
    case AdsType::AppOpen: engine::Debug::Log("You can't call AppOpen from AdsService"); break;
    default: break;
  }
}

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Ads
