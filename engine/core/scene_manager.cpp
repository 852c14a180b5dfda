/*
 * Reads the build order, queues scene loads and replaces the loaded scenes with a newly built one.
 * LoadBuildOrder has to run first, since requests are checked against its list. LoadScene and
 * LoadSceneAsync merely append to `requests_`; ProcessRequests later builds the scene detached and
 * hands it to SwitchTo, so a scene that cannot be parsed is discarded while the present one stays.
 * The Scene methods look their handle up in the current World on each call, and the SceneManager
 * functions forward to the current SceneSystem.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/current.h"
#include "engine/core/detail/safe_path.h"
#include "engine/core/log.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
void LogHandlerError(const std::exception& e) { Debug::LogException(e); }
}  // namespace

// Built on the first call; the world, registry and cache it refers to are obtained before it, as
// its constructor arguments.
template <>
SceneSystem& DefaultInstance<SceneSystem>() {
  static SceneSystem system(DefaultInstance<World>(), DefaultInstance<TypeRegistry>(),
                            DefaultInstance<ResourceCache>());
  return system;
}

SceneSystem::SceneSystem(World& world, const TypeRegistry& registry, ResourceCache& resources)
    : world_(world), registry_(registry), resources_(resources) {}

// An unreadable or misshapen file leaves the previous order in place. Once the list has been found
// the old order is dropped, even if no entry of the new one proves usable.
bool SceneSystem::LoadBuildOrder() {
  std::string file = (contentRoot_ / "build.json").string();
  nlohmann::json doc = SceneBuilder::ReadJsonFile(file, "build.json", nullptr);
  if (doc.is_discarded()) return false;
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    Debug::LogError("SCENE: build.json: expected {\"scenes\": [...]}");
    return false;
  }
  build_.clear();
  for (const auto& s : doc["scenes"]) {
    BuildScene scene;
    if (s.is_string()) {
      const std::string& name = s.get_ref<const std::string&>();
      if (!detail::IsPlainRelativePath(name)) {
        Debug::LogError("SCENE: build.json: the scene name '" + name + "' is a path that leaves the Scenes folder");
        continue;
      }
      // "Level1" becomes the file "Scenes/Level1.scene.json".
      scene = {name, "Scenes/" + name + ".scene.json"};
    } else if (s.is_object() && s.contains("name") && s["name"].is_string() && s.contains("file") &&
               s["file"].is_string()) {
      // Here the file is relative to the content folder itself, and the name serves just for
      // lookup.
      scene = {s["name"].get<std::string>(), s["file"].get<std::string>()};
    } else {
      // A skipped entry takes no index, so later scenes move up: in ["A", 5, "B"] scene B gets
      // index 1.
      Debug::LogError("SCENE: build.json: a scene is a name or {\"name\", \"file\"}: " + s.dump());
      continue;
    }
    if (!detail::IsPlainRelativePath(scene.file)) {
      Debug::LogError("SCENE: build.json: the scene file '" + scene.file + "' leaves the content folder");
      continue;
    }
    build_.push_back(std::move(scene));
  }
  if (build_.empty()) {
    Debug::LogError("SCENE: build.json: the build order lists no scene to play");
    return false;
  }
  return true;
}

// With duplicate names the first one wins. The -1 for an unknown name is meant to go on to
// CheckIndex, which reports it.
int SceneSystem::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneSystem::CheckIndex(int buildIndex, std::string_view asked) const {
  if (buildIndex >= 0 && buildIndex < sceneCountInBuildSettings()) return true;
  Debug::LogError("SCENE: Scene '" + std::string(asked) +
                  "' couldn't be loaded because it is not in the build order");
  return false;
}

// Nothing is loaded yet: the switch comes with a later ProcessRequests. The null operation marks
// the request as one without a handle to report to.
void SceneSystem::LoadScene(std::string_view name) {
  int index = BuildIndexOf(name);
  if (CheckIndex(index, name)) requests_.push_back({index, nullptr});
}

void SceneSystem::LoadScene(int buildIndex) {
  if (CheckIndex(buildIndex, "#" + std::to_string(buildIndex))) requests_.push_back({buildIndex, nullptr});
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name) {
  int index = BuildIndexOf(name);
  // Checked here as well as in the overload so that the error shows the name asked for, not "#-1".
  if (!CheckIndex(index, name)) return nullptr;
  return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(int buildIndex) {
  if (!CheckIndex(buildIndex, "#" + std::to_string(buildIndex))) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  // The queue shares ownership of the operation, so the load goes ahead even if the caller drops
  // its pointer.
  requests_.push_back({buildIndex, op});
  return op;
}

// Bypasses the queue and switches before returning; requests already waiting stay queued. On false
// the present scene is still loaded.
bool SceneSystem::LoadSceneNow(int buildIndex) {
  if (!CheckIndex(buildIndex, "#" + std::to_string(buildIndex))) return false;
  BuildResult built = Build(buildIndex);
  if (!built.parsed) {
    Discard(built);
    return false;
  }
  SwitchTo(buildIndex, std::move(built));
  return true;
}

// Indexes `build_` directly, so `buildIndex` must be in range. A refused path returns with
// `parsed` false, which callers handle like an unreadable file.
BuildResult SceneSystem::Build(int buildIndex) {
  SceneBuilder builder(world_, registry_, &resources_);
  const BuildScene& s = build_[static_cast<std::size_t>(buildIndex)];
  fs::path file = contentRoot_ / s.file;
  if (!detail::IsPlainRelativePath(s.file) || !detail::ResolvesInside(contentRoot_, file)) {
    BuildResult refused;
    refused.errors.push_back("SCENE: " + s.file + ": the file leaves the content folder");
    Debug::LogError(refused.errors.back());
    return refused;
  }
  return builder.BuildSceneFile(file.string(), s.file);
}

void SceneSystem::Discard(BuildResult& built) {
  for (GameObject* root : built.roots) world_.DestroyImmediate(*root);
  built.roots.clear();
}

// The new objects already exist, detached, when the old scenes are unloaded. The new scene is made
// active before its objects are activated, so code run by the activation finds it as the active
// scene; the two closing events come after that.
void SceneSystem::SwitchTo(int buildIndex, BuildResult built) {
  // Read before the unloading, as activeSceneChanged has to pass on the previous scene.
  Scene old = GetActiveScene();
  for (int handle : world_.loadedScenes()) {
    world_.UnloadScene(handle);
    sceneUnloaded.InvokeCatching(LogHandlerError, Scene(handle));
  }
  const BuildScene& s = build_[static_cast<std::size_t>(buildIndex)];
  SceneData& scene = world_.CreateScene(s.name, s.file, buildIndex);
  world_.SetActiveScene(scene.handle);
  world_.ActivateScene(scene.handle, built.roots);
  activeSceneChanged.InvokeCatching(LogHandlerError, old, Scene(scene.handle));
  sceneLoaded.InvokeCatching(LogHandlerError, Scene(scene.handle), LoadSceneMode::Single);
  // Only noted here; ReleaseUnusedAssetsIfDue does the work when called, and several switches
  // before that call cost one release.
  releaseDue_ = true;
}

void SceneSystem::ReleaseUnusedAssetsIfDue() {
  if (!releaseDue_) return;
  releaseDue_ = false;
  resources_.UnloadUnusedAssets();
}

// The count is fixed at the start, so a request queued by a handler waits for the next call: with
// two queued and a third added during the first switch, this pass handles two. The empty test
// covers a queue that shrank meanwhile.
void SceneSystem::ProcessRequests() {
  std::size_t count = requests_.size();
  for (std::size_t i = 0; i < count && !requests_.empty(); ++i) {
    // A copy, because pop_front destroys the queued one; it also keeps the operation alive to the
    // end of this turn.
    Request request = requests_.front();
    if (!request.async) {
      requests_.pop_front();
      BuildResult built = Build(request.buildIndex);
      if (built.parsed)
        SwitchTo(request.buildIndex, std::move(built));
      else
        Discard(built);
      continue;
    }
    AsyncOperation& op = *request.async;
    if (!op.built_) {
      op.built_ = Build(request.buildIndex);
      if (!op.built_->parsed) {
        Discard(*op.built_);
        // A failed load also counts as done, so code waiting for the end is released; `failed_`
        // tells the two outcomes apart.
        op.failed_ = true;
        op.done_ = true;
        requests_.pop_front();
        continue;
      }
      // Progress stays at 0.9 until activation. Leaving the loop puts the switch off to a later
      // call at the earliest.
      op.progress_ = 0.9f;
      break;
    }
    // While activation is held back, the request stays at the head and those behind it wait too.
    if (!op.allowActivation_) break;
    requests_.pop_front();
    BuildResult built = std::move(*op.built_);
    op.built_.reset();
    SwitchTo(request.buildIndex, std::move(built));
    // Set before `completed` is raised, so its handlers see a finished operation; handlers of the
    // scene events inside SwitchTo still see it unfinished.
    op.progress_ = 1.f;
    op.done_ = true;
    op.completed.InvokeCatching(LogHandlerError, op);
  }
}

// Builds the scene for real, fixups included, and destroys it again without switching, so the
// loaded scenes stay as they are.
std::vector<std::string> SceneSystem::Validate(int buildIndex) {
  BuildResult built = Build(buildIndex);
  std::vector<std::string> errors = built.errors;
  Discard(built);
  return errors;
}

Scene SceneSystem::GetActiveScene() const { return Scene(world_.activeSceneHandle()); }

// Returns the first match among the loaded scenes, or a handle of 0, for which IsValid is false.
Scene SceneSystem::GetSceneByName(std::string_view name) const {
  for (int h : world_.loadedScenes())
    if (world_.FindScene(h)->name == name) return Scene(h);
  return Scene();
}

Scene SceneSystem::GetSceneByBuildIndex(int buildIndex) const {
  for (int h : world_.loadedScenes())
    if (world_.FindScene(h)->buildIndex == buildIndex) return Scene(h);
  return Scene();
}

int SceneSystem::sceneCount() const { return static_cast<int>(world_.loadedScenes().size()); }

// --- Scene handle ---

bool Scene::IsValid() const { return handle_ != 0 && Current<World>().FindScene(handle_) != nullptr; }
// A scene can be known to the world and yet not loaded. Name, path and build index need just its
// record, while the root queries also require it to be loaded.
bool Scene::isLoaded() const {
  const SceneData* s = Current<World>().FindScene(handle_);
  return s && s->loaded;
}
std::string Scene::name() const {
  const SceneData* s = Current<World>().FindScene(handle_);
  return s ? s->name : std::string();
}
std::string Scene::path() const {
  const SceneData* s = Current<World>().FindScene(handle_);
  return s ? s->path : std::string();
}
int Scene::buildIndex() const {
  const SceneData* s = Current<World>().FindScene(handle_);
  return s ? s->buildIndex : -1;
}
int Scene::rootCount() const {
  const SceneData* s = Current<World>().FindScene(handle_);
  return s && s->loaded ? static_cast<int>(s->roots.size()) : 0;
}
// Returned by value, so the caller's list does not change when roots are added or removed later.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  const SceneData* s = Current<World>().FindScene(handle_);
  return s && s->loaded ? s->roots : std::vector<GameObject*>{};
}

// --- static front ---

void SceneManager::LoadScene(std::string_view name) { Current<SceneSystem>().LoadScene(name); }
void SceneManager::LoadScene(int buildIndex) { Current<SceneSystem>().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Current<SceneSystem>().LoadSceneAsync(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Current<SceneSystem>().LoadSceneAsync(buildIndex);
}
Scene SceneManager::GetActiveScene() { return Current<SceneSystem>().GetActiveScene(); }
Scene SceneManager::GetSceneByName(std::string_view name) { return Current<SceneSystem>().GetSceneByName(name); }
Scene SceneManager::GetSceneByBuildIndex(int i) { return Current<SceneSystem>().GetSceneByBuildIndex(i); }
int SceneManager::sceneCount() { return Current<SceneSystem>().sceneCount(); }
int SceneManager::sceneCountInBuildSettings() { return Current<SceneSystem>().sceneCountInBuildSettings(); }
// The event belongs to the system that is current at the call; a handler added through it does not
// follow a change of the current system.
Multicast<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Current<SceneSystem>().sceneLoaded; }
Multicast<Scene>& SceneManager::sceneUnloaded() { return Current<SceneSystem>().sceneUnloaded; }
Multicast<Scene, Scene>& SceneManager::activeSceneChanged() { return Current<SceneSystem>().activeSceneChanged; }

}  // namespace engine
