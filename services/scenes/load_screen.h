// LoadScreen: the cover of the scene service's own loads, part of its template. Show activates
// it and calls back two frames later; Hide waits two frames, then deactivates it and calls back.
// Main thread. Shown by tests/scene_service_test.cpp.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Quor_common::Scenes {

class LoadScreen : public engine::Behaviour {
 public:
  void Show(std::function<void()> callback);
  void Hide(std::function<void()> callback);
  bool IsShowed() const { return _isShowed; }

 protected:
  virtual engine::Routine ShowYield(std::function<void()> callback);
  virtual engine::Routine HideYield(std::function<void()> callback);

 private:
  friend class SceneSerivce;
  bool _isShowed = false;
};

}  // namespace Quor_common::Scenes
