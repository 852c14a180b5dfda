// EditorAdsWindow: a window that imitates a full-screen or banner ad. When enabled as a Reward
// or Interstitial window it holds its close button back while a progress bar grows over 2 s or
// 0.75 s of real time (also at time scale 0); other formats leave the button as it is. A link
// press flashes the link text blue, fades it to black and opens _url. Close answers true, Skip
// false. Nothing in this build creates it. Shown by tests/dummy_ads_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "ads/core/ad_service_config.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ads_type.h"

namespace Quor_common::AdsService {

class EditorAdsWindow : public engine::Behaviour {
 public:
  void Init(std::function<void()> onLinkClick, std::function<void(bool)> onClose);
  void Show();
  void Close();
  void Skip();
  void OnLinkClick();
  AdsType adsType() const { return _adsType; }

  AdsType _adsType = AdsType::Unknown;
  engine::Ref<engine::GameObject> _progressBar;  // scaled horizontally 0..1
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _linkText;
  std::string _url = QuorSubmodules::QuorCommon::AdsService::AdServiceConfig::MakerSiteUrl;
  std::function<void()> _onLinkClick;
  std::function<void(bool)> _onClose;

 protected:
  void OnEnable() override;

 private:
  engine::Routine HoldClose(float seconds);
  engine::Routine LinkFeedback();
};

}  // namespace Quor_common::AdsService
