// TutorSteps: the tutorial of a scene as a chain of named steps; each step's objects are active
// exactly while it is current. Steps move only while the scene checkpoint "InTutor" is set; the
// current step's id is kept in "TutorCurrId" and restored at creation. TutorSetStep moves the
// chain from a trigger. Main thread. Shown by tests/tutor_steps_test.cpp.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/utils/plon_mono_behaviour.h"
#include "quest/checkpoints/abstract_checkpoint_change_object.h"

class TutorSteps final : public PlonMonoBehaviour {
 public:
  static constexpr std::string_view CurrIdPref = "TutorCurrId";

  struct Step {
    std::string id;
    std::string commnet;       // for the scene's author
    std::string commnetReact;  // for the scene's author
    std::vector<engine::Ref<engine::GameObject>> controllActive;  // active while the step is current
    int num = 0;               // position in the list, 0-based (computed)
  };

  static inline engine::Ref<TutorSteps> inst;

  std::vector<Step> _stepsList;
  bool _stepsListIsIdexed = false;
  std::map<std::string, Step*, std::less<>> _stepsDict;
  Step* curr = nullptr;

  // The list, numbered on the first read.
  std::vector<Step>& stepsList();
  // Id -> step, built (and numbered) on the first read; the first step of an id wins.
  const std::map<std::string, Step*, std::less<>>& stepsDict();

  void Increase();
  void Decrease();
  void SetCurrent(const std::string& id);
  bool IsStepIs(const std::string& id) const;
  // Whether the active scene's checkpoint "InTutor" is set.
  bool IsNeedToWork() const;
  void Apply(Step* newStep);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void Switch(const Step& step, bool active);

  bool dictBuilt_ = false;
};

class TutorSetStep final : public AbstractCheckpointChangeObject {
 public:
  enum class SetMode { Increase = 0, SetCurrent = 1, Decrease = 2 };

  SetMode setMode = SetMode::Increase;
  std::string setCurrentAs;  // step id for SetCurrent

  void ChangeChekpoint() override { SetStep(); }
  void SetStep();
};
