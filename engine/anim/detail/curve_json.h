// Reads an AnimationCurve from its JSON form (shared by the scene-data field and clip files):
// {"keys": [[time, value], or [time, value, inTangent, outTangent], ...], "preWrap": "Loop",
// "postWrap": "ClampForever"}; a tangent may be "Infinity" or "-Infinity" (a step).
// Shown by animation_curve_test.cpp.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animation_curve.h"

namespace engine::detail {

// On failure returns false with `error` saying what is wrong and leaves `out` unchanged.
bool ReadCurveJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);

}  // namespace engine::detail
