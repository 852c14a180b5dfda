#include "app/quest/content_check.h"

#include <algorithm>

#include "app/quest/engine_setup.h"
#include "engine/core/context.h"

namespace quest_app {

namespace fs = std::filesystem;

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
  if (!context.scenes().LoadBuildOrder()) return report;
  for (int i = 0; i < context.scenes().sceneCountInBuildSettings(); ++i) {
    context.scenes().Validate(i);
    ++report.scenes;
  }
  fs::path resources = contentRoot / "Resources";
  std::error_code ec;
  std::vector<std::string> templates;
  if (fs::is_directory(resources, ec))
    for (const auto& e : fs::recursive_directory_iterator(resources, ec)) {
      std::string file = e.path().generic_string();
      const std::string ext = ".prefab.json";
      if (!e.is_regular_file() || file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext))
        continue;
      std::string rel = fs::relative(e.path(), resources).generic_string();
      templates.push_back(rel.substr(0, rel.size() - ext.size()));
    }
  std::sort(templates.begin(), templates.end());
  for (const std::string& t : templates) {
    if (!engine::Resources::Load<engine::Template>(t))
      report.errors.push_back("SCENE: Resources/" + t + ".prefab.json: the template could not be built");
    ++report.templates;
  }
  return report;
}

}  // namespace quest_app
