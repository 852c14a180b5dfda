// TutorPosSource and TutorRemoteConrollable: step targets found by id (each class keeps its own
// map). A remote-controllable hides once registered; TutorRemoteControll shows it while enabled
// and hides it when disabled. Main thread. Shown by tests/tutor_registries_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "quest/tutorial/detail/tutor_id_registry.h"

class TutorPosSource final : public tutorial::detail::TutorIdRegistry<TutorPosSource> {
 public:
  using InitMode = tutorial::detail::InitMode;
  static constexpr const char* kAddLog = "AddThis";
  static constexpr const char* kRemoveLog = "RemoveThis";
};

class TutorRemoteConrollable final : public tutorial::detail::TutorIdRegistry<TutorRemoteConrollable> {
 public:
  using InitMode = tutorial::detail::InitMode;
  static constexpr const char* kAddLog = "AddThis ";
  static constexpr const char* kRemoveLog = "RemoveThis ";

  void OnAdded();
};

class TutorRemoteControll final : public engine::Behaviour {
 public:
  std::string remoteId;  // a TutorRemoteConrollable's id

 protected:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }

 private:
  void Switch(bool active);
};
