/*
 * Both components connect themselves when they start: one subscribes to the button on its own
 * object and passes presses to the current ad SDK, the other copies a static flag into its toggle
 * and writes later changes back to that flag.
 */
#include "devtools/ad_panels/ad_switches.h"

#include <functional>
#include <optional>

#include "ads/glue/ads_button.h"
#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/platform/mobile_ads.h"
#include "engine/ui/button.h"

namespace {

// One closing callback for every opening; it ignores the result.
const std::function<void(std::optional<engine::AdError>)>& ClosingCallback() {
  static const std::function<void(std::optional<engine::AdError>)> callback = [](std::optional<engine::AdError>) {};
  return callback;
}

}  // namespace

void OpenAdInspectorButton::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, &OpenAdInspectorButton::OnClick);
}

void OpenAdInspectorButton::OnClick() {
  // With no SDK in the current slot, a press does nothing.
  if (engine::IMobileAds* sdk = engine::CurrentSlot<engine::IMobileAds>::instance) sdk->OpenAdInspector(ClosingCallback());
}

void NoRewards::Start() {
  if (tg) tg->SetIsOn(AdsButton::NoRewardedAds);
}

void NoRewards::OnCheckboxValueChanged(bool value) { AdsButton::NoRewardedAds = value; }
