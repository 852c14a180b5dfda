/*
 * Moves a scene's tutorial along a list of steps, with one step's objects switched on at a time.
 * Requests by id, by one forward or by one back become a step pointer, and that pointer goes
 * through Apply, which switches objects, records the step and saves its id. Awake restores the
 * saved step without asking for the checkpoint, while later moves ask for it first. Both curr and
 * the id map point into _stepsList, so the list must not be resized or reordered once either is in
 * use.
 */
#include "quest/tutorial/tutor_steps.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "foundation/utils/plon_utils.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"
#include "quest/tutorial/tutor_ask.h"

std::vector<TutorSteps::Step>& TutorSteps::stepsList() {
  if (!_stepsListIsIdexed) {
    for (std::size_t i = 0; i < _stepsList.size(); ++i) _stepsList[i].num = static_cast<int>(i);
    _stepsListIsIdexed = true;
  }
  return _stepsList;
}

const std::map<std::string, TutorSteps::Step*, std::less<>>& TutorSteps::stepsDict() {
  if (!dictBuilt_) {
    std::vector<Step>& list = stepsList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      Step& step = list[i];
      step.num = static_cast<int>(i);
      // A repeated id is reported and left out of the map, but the step keeps its number, so
      // Increase and Decrease can still reach it.
      if (_stepsDict.count(step.id)) {
        engine::Debug::LogWarning("Cant add Tutor step with id '" + step.id + "' because its id is allredy used!", this);
        continue;
      }
      _stepsDict.emplace(step.id, &step);
    }
    dictBuilt_ = true;
  }
  return _stepsDict;
}

bool TutorSteps::IsNeedToWork() const {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest && quest->Checkpoints() &&
         quest->Checkpoints()->GetLocalSceneCheckPoint(std::string(TutorAsk::inTutorCheckPoint));
}

bool TutorSteps::IsStepIs(const std::string& id) const { return IsNeedToWork() && curr && curr->id == id; }

void TutorSteps::SetCurrent(const std::string& id) {
  if (!IsNeedToWork()) return;
  const auto& dict = stepsDict();
  if (auto found = dict.find(id); found != dict.end())
    Apply(found->second);
  else
    engine::Debug::LogWarning("Cant set step with id '" + id + "'.", this);
}

void TutorSteps::Increase() {
  if (!IsNeedToWork()) return;
  std::vector<Step>& list = stepsList();
  if (list.empty()) return;
  // No current step counts as standing on step 0, so the first call goes to step 1. With three
  // steps, 2 + 1 is cut back to 2, and Apply then ignores the unchanged step.
  const int target = std::min(curr ? curr->num + 1 : 1, static_cast<int>(list.size()) - 1);
  Apply(&list[target]);
}

void TutorSteps::Decrease() {
  if (!IsNeedToWork()) return;
  std::vector<Step>& list = stepsList();
  if (list.empty()) return;
  const int target = std::clamp(curr ? curr->num - 1 : -1, 0, static_cast<int>(list.size()) - 1);
  Apply(&list[target]);
}

// With no step current yet, each step is switched off, because the scene may start with objects of
// several steps active. Otherwise only the old step needs it. Off comes before on, so an object
// listed in both the old and the new step ends up active.
void TutorSteps::Apply(Step* newStep) {
  if (newStep && newStep == curr) return;
  if (curr) {
    Switch(*curr, false);
  } else {
    for (const Step& step : stepsList()) Switch(step, false);
  }
  if (!newStep) return;
  Switch(*newStep, true);
  curr = newStep;
  engine::Prefs::SetString(CurrIdPref, newStep->id);
}

void TutorSteps::Switch(const Step& step, bool active) {
  for (const auto& object : step.controllActive) PlonUtils::ControllActive(object.get(), active);
}

void TutorSteps::Awake() {
  if (inst && inst.get() != this) {
    engine::Debug::LogWarning("Awake()", this);
    return;
  }
  inst = this;
  const std::string id = engine::Prefs::GetString(CurrIdPref, "");
  if (!id.empty()) {
    const auto& dict = stepsDict();
    if (auto found = dict.find(id); found != dict.end()) {
      Apply(found->second);
      return;
    }
    engine::Debug::LogWarning("Can't find tutor step with id '" + id + "'", this);
  }
  Apply(nullptr);
}

void TutorSteps::Start() {
  if (TutorAsk::inst) TutorAsk::inst->AskIfNotAsked();
}

void TutorSteps::OnDestroy() {
  if (inst.get() == this)
    inst.Reset();
  else
    engine::Debug::LogWarning("OnDestroy()", this);
}

void TutorSetStep::SetStep() {
  TutorSteps* steps = TutorSteps::inst.get();
  if (!steps) return;
  switch (setMode) {
    case SetMode::Increase:
      steps->Increase();
      break;
    case SetMode::SetCurrent:
      steps->SetCurrent(setCurrentAs);
      break;
    case SetMode::Decrease:
      steps->Decrease();
      break;
  }
}
