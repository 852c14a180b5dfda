// AppContainer: holder of the app-wide container on a persistent object made from the template
// "AppContainer" on the first Get(): its installers bind, the eager services are made and the
// initialisation hooks run; the dispose hooks run at app quit. Main thread.
// Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/fwd.h"

namespace TestAds::Core {

class AppContainer final : public engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "AppContainer";

  AppContainer();
  ~AppContainer() override;

  // The app-wide container, built on the first call; none (asserted) once its object is gone.
  static engine::DiContainer* Get();
  // The container if it was built and still lives, else none; never builds it.
  static engine::DiContainer* Existing();
  // Forgets the container (the engine's reset between runs).
  static void ResetStatics();

 protected:
  void OnApplicationQuit() override;

 private:
  static AppContainer& Build();

  std::unique_ptr<engine::DiContainer> container_;

  static inline engine::Ref<AppContainer> instance_;
  static inline bool built_ = false;
};

}  // namespace TestAds::Core
