// SceneShortcuts: the slot through which foundation code asks the quest's scene loader for a
// scene (name, minimal delay in real seconds); the quest fills it in InstallQuestSlots.
// Main thread. Shown by tests/plon_utils_shortcuts_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <utility>

class SceneShortcuts {
 public:
  using Loader = std::function<void(const std::string& sceneName, float minimalDelay)>;

  static void SetLoader(Loader loader) { loader_() = std::move(loader); }
  static const Loader& GetLoader() { return loader_(); }

 private:
  static Loader& loader_() {
    static Loader loader;
    return loader;
  }
};
