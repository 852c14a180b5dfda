/*
 * Finds the active scene's definitions and indexes them by name; CheckpointManager takes defaults
 * from that index when no text is stored.
 */
#include "quest/checkpoints/check_states_container.h"

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

CheckStatesContainer* CheckStatesContainer::local() {
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  // A scene without a container leaves the handle empty, so each call there searches again.
  if (scene != localSceneName_ || !local_) {
    local_ = engine::FindObjectOfType<CheckStatesContainer>();
    localSceneName_ = scene;
  }
  return local_.get();
}

// The map holds copies, so a change to infosList after the first call does not reach it.
const CheckStatesContainer::InfoMap& CheckStatesContainer::infosDict() {
  if (infosDict_) return *infosDict_;
  infosDict_.emplace();
  for (const CheckStateInfo& info : infosList) {
    if (!infosDict_->emplace(info.name, info).second)
      engine::Debug::LogError("CheckStatesContainer: '" + info.name + "' is defined twice in " +
                                  gameObject().path() + "; the first definition is kept",
                              this);
  }
  return *infosDict_;
}

void CheckStatesContainer::CheckSome() {
  CheckStatesContainer* container = local();
  engine::Debug::Log(container ? container->ToString() : "Null");
}

void CheckStatesContainer::ResetStatics() {
  localSceneName_.clear();
  local_.Reset();
}
