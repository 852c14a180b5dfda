/*
 * Shows the question, and turns the answer into checkpoints and a first step. Both answers end in
 * Hide, which marks the question as asked.
 */
#include "quest/tutorial/tutor_ask.h"

#include <string>

#include "foundation/utils/plon_utils.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tutorial/tutor_steps.h"

namespace {

// Null when there is no quest root; callers then skip the checkpoint work.
CheckpointManager* Checkpoints() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Checkpoints() : nullptr;
}

}  // namespace

// Publishes inst before hiding, so that others can reach the window while it is inactive.
void TutorAsk::OnPersistInit(PersistGameObject&) {
  inst = this;
  PlonUtils::ControllActive(&gameObject(), false);
}

// Without checkpoints the window stays closed.
void TutorAsk::AskIfNotAsked() {
  CheckpointManager* checkpoints = Checkpoints();
  if (checkpoints && !checkpoints->GetLocalSceneCheckPoint(std::string(askCheckPoint))) Show();
}

void TutorAsk::Show() { PlonUtils::ControllActive(&gameObject(), true); }

void TutorAsk::Hide() {
  PlonUtils::ControllActive(&gameObject(), false);
  if (CheckpointManager* checkpoints = Checkpoints()) checkpoints->SetLocalSceneCheckpoint(std::string(askCheckPoint), true);
}

void TutorAsk::OnClickYes() {
  // "InTutor" first: the steps move only while it is set.
  if (CheckpointManager* checkpoints = Checkpoints())
    checkpoints->SetLocalSceneCheckpoint(std::string(inTutorCheckPoint), true);
  if (TutorSteps::inst) TutorSteps::inst->SetCurrent(std::string(firstStepInTutorial));
  Hide();
}
