// StoreId: the stores an app can be built for; TargetStore: the store of this build, always
// STORE_GOOGLEPLAY. Shown by tests/app_config_provider_test.cpp.
#pragma once

#include <cstdint>

namespace QuorSubmodules::QuorCommon::StoreImplementations::Stores {

enum class StoreId : std::int32_t {
  DEFAULT = 0,
  STORE_GOOGLEPLAY = 1,
  STORE_APPSTORE = 2,
  STORE_AMAZON = 3,
  STORE_HUAWEI = 4,
  STORE_YANDEX = 5,
  STORE_CRAZY = 6,
  STORE_PIX = 7,
  STORE_DISTRIBUTION = 8,
};

struct TargetStore {
  static constexpr Stores::StoreId StoreId() { return Stores::StoreId::STORE_GOOGLEPLAY; }
};

}  // namespace QuorSubmodules::QuorCommon::StoreImplementations::Stores
