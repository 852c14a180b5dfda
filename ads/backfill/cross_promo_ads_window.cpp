/*
 * Prepares a house-ad window from resources and reports how it was left. Init needs a promoted app
 * first, since both the link and the picture paths come from that app's document; only then does
 * Show make sense. App and pictures are kept between calls, while callbacks and link are set anew
 * by each successful Init. Close, Skip and OnLinkClick then run the callbacks of the latest one.
 */
#include "ads/backfill/cross_promo_ads_window.h"

#include <fmt/format.h>

#include <utility>

#include "ads/core/ad_service_config.h"
#include "engine/core/asset.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/png.h"
#include "engine/render/sprite.h"
#include "services/app_config/store_id.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

namespace {

// The result ends the resource path, so it must match the resource names: an app "abc" has its
// icon at "AppConfig/BackFill/abc_Icon".
const char* KindName(CrossPromoGraphicsType type) {
  switch (type) {
    case CrossPromoGraphicsType::Splash: return "Splash";
    case CrossPromoGraphicsType::Banner: return "Banner";
    case CrossPromoGraphicsType::Icon: return "Icon";
  }
  return "";
}

const std::string kFolder = "AppConfig/BackFill/";

}  // namespace

// Each failure leaves _promotedApp empty, so the next Init starts over and asks for an id again.
bool CrossPromoAdsWindow::EnsurePromotedApp() {
  if (_promotedApp) return true;
  const std::string where = gameObject().name() + " (CrossPromoAdsWindow)";
  if (!appConfigProvider) {
    engine::Debug::LogError(where + ": no app configuration to draw a promoted app from");
    return false;
  }
  std::optional<std::string> id = appConfigProvider->AppConfig().CrossPromoConfig.BackFillAppId();
  if (!id) {
    engine::Debug::LogError(where + ": the app configuration promotes no app for the target store");
    return false;
  }
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(kFolder + *id);
  if (!text) {
    engine::Debug::LogError(where + ": no resource Resources/" + kFolder + *id);
    return false;
  }
  _promotedApp = App::AppConfig::Parse(text->text(), "Resources/" + kFolder + *id);
  return true;
}

bool CrossPromoAdsWindow::Init(std::function<void()> onLinkClick, std::function<void(bool)> onClose) {
  // Comes first so that a failed call leaves the earlier callbacks and link untouched.
  if (!EnsurePromotedApp()) return false;
  _onLinkClick = std::move(onLinkClick);
  _onClose = std::move(onClose);
  auto link = _promotedApp->Links.find(StoreImplementations::Stores::TargetStore::StoreId());
  _linkUri = link != _promotedApp->Links.end() ? link->second : AdServiceConfig::MakerSiteUrl;
  // Missing or unreadable pictures do not make Init fail; the window can then be shown without
  // them.
  LoadGraphics();
  return true;
}

void CrossPromoAdsWindow::LoadGraphics() {
  for (GraphicsImageType& slot : _graphicsImageTypes) {
    // A slot that has its picture is passed over, so repeated Init calls do not decode it again.
    if (!slot._image || slot._image->sprite) continue;
    const std::string path = kFolder + _promotedApp->AppId + "_" + KindName(slot._graphicsType);
    std::shared_ptr<engine::BinaryAsset> bytes = engine::Resources::Load<engine::BinaryAsset>(path);
    if (!bytes) return;
    std::string error;
    std::shared_ptr<engine::Texture> texture = engine::DecodeImageBytes(bytes->bytes(), error);
    if (!texture) {
      engine::Debug::LogError("BackFill: cannot decode Resources/" + path + ": " + error);
      // A picture that cannot be decoded costs only its own slot; the loop goes on with the next
      // one.
      continue;
    }
    // Makes each pixel fully opaque before the sprite is created, so transparency stored in the
    // picture has no effect on screen.
    for (int y = 0; y < texture->height(); ++y)
      for (int x = 0; x < texture->width(); ++x) {
        engine::Color32 c = texture->GetPixel(x, y);
        c.a = 255;
        texture->SetPixel(x, y, c);
      }
    slot._image->SetSprite(engine::Sprite::Create(texture, {}, {0.5f, 0.5f}));
    slot._image->type = engine::Image::Type::Simple;
    slot._image->preserveAspect = true;
    // A wrong size is only reported: a banner of 1024x100 is logged but stays in its slot.
    if (slot._graphicsType == CrossPromoGraphicsType::Banner &&
        (texture->width() != BANNER_W || texture->height() != BANNER_H))
      engine::Debug::LogError(fmt::format("BackFill Banner loaded with wrong size({}x{}) use ({}x{})!", texture->width(),
                                          texture->height(), BANNER_W, BANNER_H));
  }
}

void CrossPromoAdsWindow::Show() { gameObject().SetActive(true); }

// The handler may show this window again and replace _onClose, so a copy runs.
void CrossPromoAdsWindow::Close() {
  // Hidden before the handler runs, so a handler that shows the window again is not undone and
  // IsWindowActive no longer counts it.
  gameObject().SetActive(false);
  if (std::function<void(bool)> onClose = _onClose) onClose(true);
}

void CrossPromoAdsWindow::Skip() {
  gameObject().SetActive(false);
  if (std::function<void(bool)> onClose = _onClose) onClose(false);
}

// The window stays open and _onClose does not run; a click is no answer to the ad request.
void CrossPromoAdsWindow::OnLinkClick() {
  engine::Debug::Log(_linkUri);
  engine::Application::OpenURL(_linkUri);
  if (std::function<void()> onLinkClick = _onLinkClick) onLinkClick();
}

// Does nothing for a window without a link button or a button without an image.
void CrossPromoAdsWindow::SetBtnColor(engine::Color colour) {
  if (!_linkButton) return;
  if (auto* image = _linkButton->GetComponent<engine::Image>()) image->color = colour;
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
