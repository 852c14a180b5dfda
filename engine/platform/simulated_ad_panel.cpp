#include "engine/platform/simulated_ad_panel.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/simulated_consent.h"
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

// Light text on the panels' dark grounds.
const Color kLabelColor(0.94f, 0.94f, 0.96f, 1.f);
const Color kGroundColor(0.08f, 0.08f, 0.12f, 1.f);

void AddLabel(GameObject& parent, const std::string& text, int size) {
  GameObject* o = GameObject::Create("Label");
  o->transform().SetParent(&parent.transform(), false);
  Place(*o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = kLabelColor;
  label->alignment = TextAnchor::MiddleCenter;
  label->raycastTarget = false;
}

// A full-screen interface root above everything, kept across scene loads.
GameObject* MakeRoot(const char* name, int sortingOrder) {
  GameObject* root = GameObject::Create(name);
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<GraphicRaycaster>();
  return root;
}

GameObject* AddGround(GameObject& root, Vector2 anchorMin, Vector2 anchorMax) {
  GameObject* back = GameObject::Create("Back");
  back->transform().SetParent(&root.transform(), false);
  Place(*back, anchorMin, anchorMax, {0, 0}, {0, 0});
  back->AddComponent<Image>()->color = kGroundColor;
  return back;
}

GameObject* AddButton(GameObject& root, const char* name, Vector2 at, Color color, std::function<void()> press) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetParent(&root.transform(), false);
  Place(*o, {0.5f, 0}, {0.5f, 0}, at, {420, 140});
  o->AddComponent<Image>()->color = color;
  o->AddComponent<Button>()->onClick.AddListener(std::move(press));
  AddLabel(*o, name, 56);
  return o;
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
                            SimulatedKidoz& kidoz, SimulatedConsent& consent) {
  SyncConsent(consent);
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
  GameObject* root = MakeRoot("SimulatedAd", 32000);
  AddLabel(*AddGround(*root, {0, 0}, {1, 1}), label + "\n(no real advert)", 64);
  closeButton_ = AddButton(*root, "Close", {0, 300}, Color(0.75f, 0.25f, 0.25f, 1.f), std::move(close));
  panel_ = root;
}

void SimulatedAdPanel::SyncConsent(SimulatedConsent& consent) {
  if (!consent.isFormShown()) {
    if (consentPanel_) Destroy(consentPanel_.get());
    consentPanel_ = {};
    acceptButton_ = {};
    declineButton_ = {};
    return;
  }
  if (consentPanel_) return;
  GameObject* root = MakeRoot("SimulatedConsentForm", 32001);
  AddLabel(*AddGround(*root, {0, 0}, {1, 1}),
           "Simulated consent form\n\nMay this app and its ad partners use your data to show personalised ads?", 60);
  acceptButton_ = AddButton(*root, "Accept", {0, 500}, Color(0.2f, 0.5f, 0.3f, 1.f), [&consent] { consent.AnswerForm(true); });
  declineButton_ = AddButton(*root, "Decline", {0, 300}, Color(0.35f, 0.35f, 0.4f, 1.f),
                             [&consent] { consent.AnswerForm(false); });
  consentPanel_ = root;
}

}  // namespace engine
