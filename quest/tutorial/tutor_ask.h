// TutorAsk: the window below a persistent object that asks whether the player wants the
// tutorial, once per scene ("TutorWasAked"); yes sets "InTutor" and starts at "StartingArrows".
// Main thread. Shown by tests/tutor_steps_test.cpp.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_mono_behaviour.h"

class TutorAsk final : public PlonMonoBehaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  static constexpr std::string_view askCheckPoint = "TutorWasAked";
  static constexpr std::string_view inTutorCheckPoint = "InTutor";
  static constexpr std::string_view firstStepInTutorial = "StartingArrows";

  static inline engine::Ref<TutorAsk> inst;

  void OnPersistInit(PersistGameObject& persist) override;
  void AskIfNotAsked();
  void Show();
  void Hide();
  void OnClickYes();
  void OnClickNo() { Hide(); }
};
