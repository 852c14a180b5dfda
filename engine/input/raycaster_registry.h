// RaycasterRegistry: the raycasters the event system asks, in descending priority (equal
// priorities keep their registration order). Interface canvases and 2D-collider raycasters
// add themselves while enabled. Reached through Current<RaycasterRegistry>().
#pragma once

#include <vector>

#include "engine/input/pointer_events.h"

namespace engine {

class RaycasterRegistry {
 public:
  void Add(IRaycaster* raycaster);
  void Remove(IRaycaster* raycaster);
  // A copy in priority order, safe to use while raycasters come and go.
  std::vector<IRaycaster*> Ordered() const;

 private:
  std::vector<IRaycaster*> raycasters_;
};

}  // namespace engine
