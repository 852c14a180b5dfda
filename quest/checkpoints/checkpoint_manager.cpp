#include "quest/checkpoints/checkpoint_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ref.h"
#include "foundation/progress/utils.h"
#include "quest/checkpoints/abstract_checkpoint_react_object.h"
#include "quest/checkpoints/check_states_container.h"
#include "services/general/iactivator.h"

namespace {

std::string ScenePrefix() {
  return std::string(CheckpointManager::PREFIX_FOR_SERIALIZATION) + engine::SceneManager::GetActiveScene().name();
}

std::string& KeyBuffer() {
  thread_local std::string buffer;
  return buffer;
}

// Handles taken before any call, so a call that destroys a later component skips it.
template <class T>
std::vector<engine::Ref<T>> AllInActiveScene() {
  std::vector<engine::Ref<T>> found;
  for (T* t : Custom::Utils::GetAllObjectsInScene<T>()) found.emplace_back(t);
  return found;
}

}  // namespace

// Every write drops the value kept for the raise in progress: a global key, a check-state and a
// scene checkpoint may share one store entry.
void CheckpointManager::SetGlobalCheckpoint(const std::string& key, bool val) {
  raising_ = false;
  Custom::Utils::SetProgressFlag(key, PREFIX_FOR_SERIALIZATION, val);
  Raise(OnGlobalCheckpointChanged, true, key, val);
}

void CheckpointManager::SetLocalSceneCheckpoint(const std::string& key, bool val) {
  raising_ = false;
  Custom::Utils::SetProgressFlag(key, ScenePrefix(), val);
  Raise(OnLocalSceneCheckpointChanged, false, key, val);
}

void CheckpointManager::SetLocalSceneCheckstate(const std::string& key, const std::string& val) {
  raising_ = false;
  Custom::Utils::SetProgressState(key, ScenePrefix(), val);
  OnLocalSceneCheckstateChanged.Invoke(key);
}

// A write made by a handler ends the kept value for the rest of the outer raise too; so does a
// handler that throws. A handler may destroy the manager: its memory lasts until the frame ends.
void CheckpointManager::Raise(engine::Multicast<const std::string&, bool>& event, bool global, const std::string& key,
                              bool val) {
  raised_.global = global;
  raised_.scene = global ? engine::Scene() : engine::SceneManager::GetActiveScene();
  raised_.key = key;
  raised_.value = val;
  raising_ = true;
  struct Done {
    bool& raising;
    ~Done() { raising = false; }
  } done{raising_};
  event.Invoke(key, val);
}

// Reads run once per watcher at every change: the checkpoint being raised is answered from the
// value written; otherwise the key is built in a kept buffer and a missing flag reads as 0 in the
// same lookup.
bool CheckpointManager::GetGlobalCheckPoint(const std::string& key) const {
  if (raising_ && raised_.global && raised_.key == key) return raised_.value;
  std::string& stored = KeyBuffer();
  stored.assign(PREFIX_FOR_SERIALIZATION);
  stored += key;
  return engine::Prefs::GetInt(stored, 0) != 0;
}

bool CheckpointManager::GetLocalSceneCheckPoint(const std::string& key) const {
  if (raising_ && !raised_.global && raised_.key == key && engine::SceneManager::GetActiveScene() == raised_.scene)
    return raised_.value;
  std::string& stored = KeyBuffer();
  stored.assign(PREFIX_FOR_SERIALIZATION);
  stored += engine::SceneManager::GetActiveScene().name();
  stored += key;
  return engine::Prefs::GetInt(stored, 0) != 0;
}

std::optional<std::string> CheckpointManager::GetLocalSceneCheckstate(const std::string& key,
                                                                      const engine::Object* logErrorObj) const {
  std::optional<std::string> stored;
  if (Custom::Utils::GetProgressState(key, ScenePrefix(), stored)) return stored;
  CheckStatesContainer* container = CheckStatesContainer::local();
  if (!container) {
    engine::Debug::LogError("Can't find local CheckStateContainer.", logErrorObj);
    return std::nullopt;
  }
  const CheckStatesContainer::InfoMap& infos = container->infosDict();
  auto it = infos.find(key);
  if (it != infos.end()) return it->second.defValue;
  engine::Debug::LogError("Can't get deffault value for '" + key + "' is not exists in local CheckStateContainer.",
                          logErrorObj);
  return std::nullopt;
}

// A second Init subscribes nothing more.
void CheckpointManager::Init() {
  if (unloadedToken_ == 0)
    unloadedToken_ = engine::SceneManager::sceneUnloaded().Add([this](engine::Scene s) { ClearCheckpointsCallbacks(s); });
  if (loadedToken_ == 0) loadedToken_ = engine::SceneManager::sceneLoaded().Add(this, &CheckpointManager::OnSceneLoaded);
  InitializeCheckpoints();
}

void CheckpointManager::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) {
  InitializeCheckpoints();
}

void CheckpointManager::InitializeCheckpoints() {
  for (const auto& react : AllInActiveScene<AbstractCheckpointReactObject>())
    if (react) react->Init();
  for (const auto& activator : AllInActiveScene<IActivator>()) {
    if (!activator) continue;
    activator->Init();
    if (activator) activator->RefreshSelf();
  }
}

void CheckpointManager::ClearCheckpointsCallbacks(engine::Scene /*scene*/) {
  OnLocalSceneCheckpointChanged.Clear();
  OnGlobalCheckpointChanged.Clear();
  OnLocalSceneCheckstateChanged.Clear();
}

void CheckpointManager::OnDestroy() {
  if (unloadedToken_) engine::SceneManager::sceneUnloaded().Remove(unloadedToken_);
  if (loadedToken_) engine::SceneManager::sceneLoaded().Remove(loadedToken_);
}
