// AdsCheatPanel: a section per ad type with a button per tracked ad source (dummy sources left
// out), coloured every 0.1 s by that source's state (blue showing, green ready, red neither); a
// press shows or hides that ad on the source directly, past the ad service's rules. Also lists
// every built source with its description. Shown by tests/ad_panels_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/ads_debug_info.h"
#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ads_type.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Ads {

using Quor_common::AdsService::AdsType;

class AdsBtn final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> _text;    // caption
  engine::Ref<engine::Image> _image;  // background

  void Init(AdsType adsType, std::string implId, std::function<void(AdsType, const std::string&)> onClick);
  void SetColor(engine::Color colour);
  AdsType adsType() const { return _adsType; }
  const std::string& ImplId() const { return _implId; }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  std::function<void(AdsType, const std::string&)> _onClick;
  AdsType _adsType = AdsType::Unknown;
  std::string _implId;
};

class AdsCheatPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  engine::Ref<AdsBtn> _adsBtn;            // the button template
  engine::Ref<engine::Text> _separator;   // the section heading template
  engine::Ref<engine::Text> _implInfo;    // every built source

  void Construct(std::shared_ptr<AdsService::IAdsDebugInfo> adsDebugInfo) { _adsDebugInfo = std::move(adsDebugInfo); }
  void AdsBtnClickHandler(AdsType type, const std::string& implId);
  const std::map<AdsType, std::vector<AdsBtn*>>& buttons() const { return _buttons; }
  // Colours by state: 0 ready, 1 showing now, 2 neither.
  static engine::Color StateColor(int state);

 protected:
  void Start() override;

 private:
  engine::Routine Recolour();
  void UpdateColors();
  std::shared_ptr<IAdsImplementation> Tracked(const std::string& implId) const;

  std::shared_ptr<AdsService::IAdsDebugInfo> _adsDebugInfo;
  std::map<AdsType, std::vector<AdsBtn*>> _buttons;
};

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Ads
