/*
 * Turns the build's package identifier into a resource path, loads that text and parses it, all in
 * the constructor, so later reads do no loading.
 */
#include "services/app_config/app_config_provider.h"

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace QuorSubmodules::QuorCommon::App::Provider {

AppConfigProvider::AppConfigProvider() {
  const std::string path = std::string("AppConfig/") + kPackageIdentifier;
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) {
    engine::Debug::LogError("AppConfigProvider: no app configuration at Resources/" + path);
    return;
  }
  // Parse puts its second argument into its error texts, so a faulty document is reported by its
  // resource path.
  _appConfig = App::AppConfig::Parse(text->text(), "Resources/" + path);
}

}  // namespace QuorSubmodules::QuorCommon::App::Provider
