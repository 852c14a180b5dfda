// CheckContent: reads what the run reads, into a throw-away world: the build order, every scene
// in it, every resource file under Resources/ through the loader of its kind (templates, mixers,
// clips, controllers, sprites, sounds, fonts; other JSON must parse) and, with a composition
// root, the app configuration. It lists every problem (the texts the readers log).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quest_app {

struct ContentReport {
  int scenes = 0;
  int templates = 0;
  std::vector<std::string> errors;
};

ContentReport CheckContent(const std::filesystem::path& contentRoot);

}  // namespace quest_app
