/*
 * Stores raw pointers in registration order and sorts a copy by priority at each Ordered call.
 */
#include "engine/input/raycaster_registry.h"

#include <algorithm>

#include "engine/core/current.h"

namespace engine {

void RaycasterRegistry::Add(IRaycaster* raycaster) {
  // A second Add of the same raycaster changes nothing, so it is not asked twice.
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end())
    raycasters_.push_back(raycaster);
}

void RaycasterRegistry::Remove(IRaycaster* raycaster) {
  // Removing a raycaster that is not listed leaves the list as it was.
  raycasters_.erase(std::remove(raycasters_.begin(), raycasters_.end(), raycaster), raycasters_.end());
}

std::vector<IRaycaster*> RaycasterRegistry::Ordered() const {
  std::vector<IRaycaster*> out = raycasters_;
  std::stable_sort(out.begin(), out.end(), [](IRaycaster* a, IRaycaster* b) { return a->priority() > b->priority(); });
  return out;
}

template <>
RaycasterRegistry& DefaultInstance<RaycasterRegistry>() {
  static RaycasterRegistry registry;
  return registry;
}

}  // namespace engine
