// AdServiceConfig: build constants of the ad framework, with the banner positions, game kinds
// and the maker's web site address.
#pragma once

namespace QuorSubmodules::QuorCommon::AdsService {

enum class BannerPos {
  TOP_LEFT = 0,
  TOP_CENTER = 1,
  TOP_RIGHT = 2,
  BOTTOM_LEFT = 3,
  BOTTOM_CENTER = 4,
  BOTTOM_RIGHT = 5,
  CENTER_LEFT = 6,
  CENTER_CENTER = 7,
  CENTER_RIGHT = 8,
};

enum class GameTypeId { DressUp = 0, Quest = 1 };

struct AdServiceConfig {
  static constexpr BannerPos BANNER_ORIENTATION = BannerPos::TOP_CENTER;
  static constexpr GameTypeId GameType = GameTypeId::Quest;
  static constexpr bool GooglePlay_Use_RemovePermission_AD_ID = false;
  // The maker's web site, opened by house ads of apps without a link for the target store.
  static constexpr const char* MakerSiteUrl = "https://quor.games";
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
