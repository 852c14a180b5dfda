#include "app/quest/content_check.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "ads/mediation/ads_service.h"
#include "app/quest/engine_setup.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/context.h"
#include "engine/core/json_read.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/app_container.h"

namespace quest_app {

namespace fs = std::filesystem;

namespace {

template <class T>
bool Loads(const std::string& path) {
  return engine::Resources::Load<T>(path) != nullptr;
}

// A text resource that is JSON must parse: its reader would refuse it.
bool JsonParses(const std::string& path) {
  std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) return false;
  engine::JsonResult read = engine::ParseJson(text->text());
  if (!read.ok()) engine::Debug::LogError("RESOURCES: Resources/" + path + ".json: " + read.error);
  return read.ok();
}

// Each kind of resource file, by the end of its name, with the loader the run reads it through;
// the first match counts. The loaders log what they refuse.
struct ResourceKind {
  std::string_view extension;
  std::function<bool(const std::string&)> load;
};

const ResourceKind kKinds[] = {
    {".prefab.json", Loads<engine::Template>},
    {".mixer.json", Loads<engine::AudioMixer>},
    {".anim.json", Loads<engine::AnimationClip>},
    {".controller.json", Loads<engine::AnimatorController>},
    {".json", JsonParses},
    {".png", Loads<engine::Texture>},
    {".wav", Loads<engine::AudioClip>},
    {".ogg", Loads<engine::AudioClip>},
    {".ttf", Loads<engine::Font>},
    {".txt", Loads<engine::TextAsset>},
    {".csv", Loads<engine::TextAsset>},
};

}  // namespace

ContentReport CheckContent(const fs::path& contentRoot) {
  ContentReport report;
  engine::ContextOptions co;
  co.contentRoot = contentRoot;
  engine::Context context(std::move(co));
  context.log().messageReceived.Add([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception || m.type == engine::LogType::Assert)
      report.errors.push_back(m.text);
  });
  RegisterAllComponents(context.registry());
  InstallSystems(context, SystemsConfig{});
  if (context.scenes().LoadBuildOrder())
    for (int i = 0; i < context.scenes().sceneCountInBuildSettings(); ++i) {
      context.scenes().Validate(i);
      ++report.scenes;
    }

  fs::path resources = contentRoot / "Resources";
  std::error_code ec;
  std::vector<std::pair<std::string, const ResourceKind*>> files;  // resource path, kind
  if (fs::is_directory(resources, ec))
    for (const auto& e : fs::recursive_directory_iterator(resources, ec)) {
      if (!e.is_regular_file()) continue;
      // Named as the content names it, also when it is a link to elsewhere.
      const std::string rel = e.path().lexically_relative(resources).generic_string();
      for (const ResourceKind& kind : kKinds)
        if (rel.size() > kind.extension.size() && rel.ends_with(kind.extension)) {
          files.emplace_back(rel.substr(0, rel.size() - kind.extension.size()), &kind);
          break;
        }
    }
  std::sort(files.begin(), files.end());
  for (const auto& [path, kind] : files) {
    const bool isTemplate = kind == &kKinds[0];
    if (!kind->load(path) && isTemplate)
      report.errors.push_back("SCENE: Resources/" + path + ".prefab.json: the template could not be built");
    if (isTemplate) ++report.templates;
  }
  // The composition root reads the app configuration when it starts.
  const std::string root = std::string(TestAds::Core::AppContainer::kTemplatePath) + ".prefab.json";
  if (fs::is_regular_file(resources / root, ec)) {
    QuorSubmodules::QuorCommon::App::Provider::AppConfigProvider provider;
    // Without the target store's settings the ad service starts the house ads alone.
    using QuorSubmodules::QuorCommon::StoreImplementations::Stores::TargetStore;
    if (provider.AppConfig().MobileStoreConfigs.count(TargetStore::StoreId()) == 0)
      report.errors.push_back(QuorSubmodules::QuorCommon::AdsService::AdsService::MissingStoreError());
  }
  return report;
}

}  // namespace quest_app
