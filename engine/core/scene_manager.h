// SceneSystem: the build order of scenes and single-mode loading. A load asked for during a
// frame is carried out at that frame's end, before the next Start/Update; a missing name or
// index, or an unreadable file, is an error and the current scene stays. `SceneManager` is the
// static front. Shown by scene_manager_test.cpp.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/multicast.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct BuildScene {
  std::string name;
  std::string file;  // relative to the content root
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  Multicast<AsyncOperation&> completed;

 private:
  friend class SceneSystem;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
  bool failed_ = false;
  int buildIndex_ = -1;
  std::optional<BuildResult> built_;
};

// An asynchronous load reads its file on the next frame end (progress 0.9); while activation is
// held it stays there, then replaces the scene on the frame end after activation is allowed
// (progress 1, done). Switching: the old scene's behaviours are disabled, then destroyed, the
// unloaded notice is raised, the new scene is activated (Awake/OnEnable), then the
// active-scene-changed and loaded notices are raised, each in subscription order.
class SceneSystem {
 public:
  SceneSystem(World& world, const TypeRegistry& registry, ResourceCache& resources);

  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
  // Reads "build.json" ({"scenes": ["Name", ...] or [{"name", "file"}]}); false with an error logged.
  bool LoadBuildOrder();
  void SetBuildOrder(std::vector<BuildScene> scenes) { build_ = std::move(scenes); }
  const std::vector<BuildScene>& buildOrder() const { return build_; }
  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  int BuildIndexOf(std::string_view name) const;

  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Loads at once (start-up and tools); false when the scene cannot be loaded.
  bool LoadSceneNow(int buildIndex);

  Scene GetActiveScene() const;
  Scene GetSceneByName(std::string_view name) const;
  Scene GetSceneByBuildIndex(int buildIndex) const;
  int sceneCount() const;

  // Frame end: carries out the requests made before this call.
  void ProcessRequests();
  // After the destroys of the frame end that follows a switch: the assets that only the cache
  // still holds are released (the old scene's objects are gone by then).
  void ReleaseUnusedAssetsIfDue();
  bool busy() const { return !requests_.empty(); }

  // Builds a scene file in staging and throws it away: the problems it has, for --check.
  std::vector<std::string> Validate(int buildIndex);

  Multicast<Scene, LoadSceneMode> sceneLoaded;
  Multicast<Scene> sceneUnloaded;
  Multicast<Scene, Scene> activeSceneChanged;

 private:
  struct Request {
    int buildIndex;
    std::shared_ptr<AsyncOperation> async;  // null for synchronous loads
  };
  bool CheckIndex(int buildIndex, std::string_view asked) const;
  BuildResult Build(int buildIndex);
  void SwitchTo(int buildIndex, BuildResult built);
  void Discard(BuildResult& built);

  World& world_;
  const TypeRegistry& registry_;
  ResourceCache& resources_;
  std::filesystem::path contentRoot_;
  std::vector<BuildScene> build_;
  std::deque<Request> requests_;
  bool releaseDue_ = false;
};

struct SceneManager {
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene GetActiveScene();
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByBuildIndex(int buildIndex);
  static int sceneCount();
  static int sceneCountInBuildSettings();
  static Multicast<Scene, LoadSceneMode>& sceneLoaded();
  static Multicast<Scene>& sceneUnloaded();
  static Multicast<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
