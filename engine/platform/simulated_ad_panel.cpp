#include "engine/platform/simulated_ad_panel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/simulated_kidoz.h"
#include "engine/platform/simulated_mobile_ads.h"
#include "engine/platform/simulated_unity_ads.h"
#include "engine/platform/simulated_yandex_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
  RectTransform& rt = GetOrAddRectTransform(object);
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

void AddLabel(GameObject& parent, const std::string& text, int size) {
  GameObject* o = GameObject::Create("Label");
  o->transform().SetParent(&parent.transform(), false);
  Place(*o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = TextAnchor::MiddleCenter;
  label->raycastTarget = false;
}

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded interstitial";
    case AdFormat::AppOpen: return "app-open";
  }
  return "";
}

}  // namespace

void SimulatedAdPanel::Sync(SimulatedMobileAds& ads, SimulatedYandexAds& yandex, SimulatedUnityAds& unityAds,
                            SimulatedKidoz& kidoz) {
  std::string label;
  std::function<void()> close;
  if (FullScreenAd* shown = ads.shownAd()) {
    label = std::string("Simulated ") + FormatName(shown->format()) + " ad";
    close = [&ads] { ads.CloseShownAd(); };
  } else if (yandex.adShown()) {
    label = "Simulated Yandex ad";
    close = [&yandex] { yandex.CloseShownAd(); };
  } else if (unityAds.adShown()) {
    label = "Simulated Unity Ads ad";
    close = [&unityAds] { unityAds.CloseShownAd(); };
  } else if (kidoz.adShown()) {
    label = "Simulated Kidoz ad";
    close = [&kidoz] { kidoz.CloseShownAd(); };
  }
  if (!close) {
    if (panel_) Destroy(panel_.get());
    panel_ = {};
    closeButton_ = {};
    return;
  }
  if (panel_) return;
  GameObject* root = GameObject::Create("SimulatedAd");
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 32000;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<GraphicRaycaster>();

  GameObject* back = GameObject::Create("Back");
  back->transform().SetParent(&root->transform(), false);
  Place(*back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  back->AddComponent<Image>()->color = Color(0.08f, 0.08f, 0.12f, 1.f);
  AddLabel(*back, label + "\n(no real advert)", 64);

  GameObject* closeObject = GameObject::Create("Close");
  closeObject->transform().SetParent(&root->transform(), false);
  Place(*closeObject, {0.5f, 0}, {0.5f, 0}, {0, 300}, {420, 140});
  closeObject->AddComponent<Image>()->color = Color(0.75f, 0.25f, 0.25f, 1.f);
  closeObject->AddComponent<Button>()->onClick.AddListener(std::move(close));
  AddLabel(*closeObject, "Close", 56);

  panel_ = root;
  closeButton_ = closeObject;
}

}  // namespace engine
