#include "services/general/platform_element.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace QuorSubmodules::QuorCommon::General {

void PlatformElement::Awake() {
  const engine::RuntimePlatform running = engine::Application::platform();
  gameObject().SetActive(std::find(_platform.begin(), _platform.end(), running) != _platform.end());
}

}  // namespace QuorSubmodules::QuorCommon::General
