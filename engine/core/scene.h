// Scene: a value handle to a loaded (or once loaded) scene of the current World. A handle of an
// unloaded scene stays comparable but reports isLoaded() false and no roots.
// Shown by scene_manager_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace engine {

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  std::string path() const;
  int buildIndex() const;  // -1 for scenes outside the build order (the persistent scene)
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  bool operator==(const Scene& o) const { return handle_ == o.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace engine
