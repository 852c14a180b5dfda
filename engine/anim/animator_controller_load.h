// Reads AnimatorControllers from their .controller.json form (below). Every broken part (missing
// parameter, state, clip or behaviour type, bad value) is logged as "ANIM: controller <path>: ..."
// and left out; a missing clip leaves its state without one. Shown by animator_controller_test.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/core/fwd.h"

namespace engine {

//   {"parameters": [{"name": "Open", "type": "Bool", "default": false}, {"name": "Hit", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Closed",
//      "states": [{"name": "Closed", "clip": "Anim/door_closed", "speed": 1, "loop": false,
//                  "behaviours": [{"type": "DoorSound", "fields": {"volume": 0.5}}]}],
//      "transitions": [{"from": "Closed" or "Any State", "to": "Open", "hasExitTime": false, "exitTime": 1,
//                       "canTransitionToSelf": false,
//                       "conditions": [{"parameter": "Open", "mode": "If", "threshold": 0}]}]}]}
// Modes: If/IfNot (Bool, Trigger), Greater/Less (Float, Int), Equals/NotEqual (Int). A state's
// loop defaults to its clip's Loop wrap; "from" defaults to "Any State".

// Clips load through `resources` (may be null: every clip is then missing). Null only when `doc`
// is no object.
std::shared_ptr<AnimatorController> AnimatorControllerFromJson(const nlohmann::json& doc, const std::string& path,
                                                               const StateMachineBehaviourRegistry& behaviours,
                                                               ResourceCache* resources);

std::shared_ptr<AnimatorController> LoadAnimatorControllerFile(const std::filesystem::path& file,
                                                               const std::string& path,
                                                               const StateMachineBehaviourRegistry& behaviours,
                                                               ResourceCache* resources);

}  // namespace engine
