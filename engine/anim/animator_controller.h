// AnimatorController: a state machine resource (.controller.json): parameters with defaults and
// layers of states (clip, speed, loop, behaviours) with a default state and transitions. It is
// immutable once loaded; animators share it. Shown by animator_controller_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_types.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/asset.h"

namespace engine {

struct AnimatorParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // also the default of a trigger
  int nameHash = 0;
};

struct AnimatorCondition {
  int parameter = 0;  // index in the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // state index in the layer; -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;                // normalised time of the source state
  bool canTransitionToSelf = false;  // for any-state transitions into the current state
};

struct StateBehaviourEntry {
  std::shared_ptr<const StateMachineBehaviourType> type;
  std::shared_ptr<const StateMachineBehaviour> prototype;  // carries the field values
};

struct AnimatorStateData {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be empty
  float speed = 1;                      // playback rate of this state
  bool loop = false;
  std::vector<StateBehaviourEntry> behaviours;
  int nameHash = 0;
  int fullPathHash = 0;
  // Seconds; 1 for a state without a clip or with an empty one.
  float length() const { return clip && clip->length() > 0 ? clip->length() : 1.f; }
};

struct AnimatorLayerData {
  std::string name;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> transitions;  // in data order; any-state ones win
  int defaultState = 0;
};

class AnimatorController final : public Asset {
 public:
  AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayerData> layers)
      : parameters_(std::move(parameters)), layers_(std::move(layers)) {}

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerData>& layers() const { return layers_; }
  // Index, or -1.
  int FindParameter(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerData> layers_;
};

}  // namespace engine
