// StartPreloader: the app's first scene. It skips its first frame, then loads the next scene
// in build order in the background (retrying each frame until a load starts) and shows the
// progress, min(load progress / 0.9, 1), on `bar` and as "Loaded... " + percent + "%" on `txt`;
// the loaded scene activates itself. Main thread. Shown by tests/start_preloader_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class StartPreloader final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt;               // shows the percentage; may be none
  engine::Ref<engine::Image> bar;              // shows the progress as fill amount; may be none
  std::shared_ptr<engine::AsyncOperation> op;  // the running load, started once
  bool first = true;                           // set until the first frame has passed

  // The shown progress, 0..1, of a load progress.
  static float ShownProgress(float loadProgress);
  // "Loaded... " + progress * 100 rounded half to even + "%".
  static std::string ProgressText(float progress);

 protected:
  void Update() override;
};
