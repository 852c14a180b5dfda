// AdPanelView: the interface toolkit's IAdPanelView, current while it lives (InstallUi adds
// it): a canvas scaled from 1080x1920, kept across loads, with an image ground, texts and
// buttons. Shown by engine/platform/tests/simulated_mobile_ads_test.cpp.
#pragma once

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/platform/ad_panel_view.h"

namespace engine {

class AdPanelView final : public FrameSystem, public IAdPanelView {
 public:
  GameObject* Build(AdPanelDef def, std::vector<GameObject*>& buttons) override;

 private:
  CurrentScope<IAdPanelView> scope_{this};
};

}  // namespace engine
