/*
 * Keeps a text showing the count of one collectable. A scene load reads the count from the store
 * through UpdateCount, while a change event passes the new count straight to Show, where both
 * paths meet.
 */
#include "quest/collectables/collectable_counter.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "quest/collectables/collectables_manager.h"

namespace Collectables {

void CollectableCounter::Awake() { engine::SceneManager::sceneLoaded().Add(this, &CollectableCounter::OnSceneLoaded); }

void CollectableCounter::OnPersistInit(PersistGameObject&) {
  // OnPersistInit may come more than once; the flag keeps a single subscription and tells
  // OnDestroy whether there is one to remove.
  if (!changeSubscribed_) {
    changeSubscribed_ = true;
    CollectablesManager::OnCollectableCountChange().Add(this, &CollectableCounter::OnCountChange);
  }
  UpdateCount();
}

void CollectableCounter::OnDestroy() {
  engine::SceneManager::sceneLoaded().Remove(this, &CollectableCounter::OnSceneLoaded);
  if (changeSubscribed_) CollectablesManager::OnCollectableCountChange().Remove(this, &CollectableCounter::OnCountChange);
}

void CollectableCounter::UpdateCount() { Show(CollectablesManager::Get(key)); }

void CollectableCounter::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) { UpdateCount(); }

void CollectableCounter::OnCountChange(const std::string& changedKey, int newCount, int) {
  if (changedKey == key) Show(newCount);
}

void CollectableCounter::Show(int count) {
  if (!counterText) {
    engine::Debug::LogError(fmt::format("CollectableCounter '{}': no counter text", key), this);
    return;
  }
  try {
    // format is only known at run time, so a bad one throws here and is logged. With "{0}/5" a
    // count of 3 shows "3/5".
    counterText->text = fmt::format(fmt::runtime(format), count);
  } catch (const fmt::format_error& e) {
    engine::Debug::LogError(fmt::format("CollectableCounter '{}': bad format \"{}\": {}", key, format, e.what()), this);
  }
}

}  // namespace Collectables
