/*
 * Reads and changes stored collectable counts and announces each change.
 */
#include "quest/collectables/collectables_manager.h"

#include "foundation/progress/utils.h"

namespace Collectables {

CollectablesManager::CountChange& CollectablesManager::OnCollectableCountChange() {
  static CountChange event;
  return event;
}

int CollectablesManager::Get(const std::string& key) {
  return Custom::Utils::GetProgress(key, PREFIX_FOR_SERIALIZATION);
}

// The store is written before the event, so handlers may call Get. With 3 stored, adding -1 raises
// (key, 2, -1); there is no lower limit.
void CollectablesManager::Add(const std::string& key, int count) {
  if (count == 0 || key.empty()) return;
  const int newCount = Get(key) + count;
  Custom::Utils::SetProgress(key, PREFIX_FOR_SERIALIZATION, newCount);
  OnCollectableCountChange().Invoke(key, newCount, count);
}

}  // namespace Collectables
