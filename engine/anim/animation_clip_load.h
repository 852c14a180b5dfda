// Reads AnimationClips from their .anim.json form (below). Each bad entry is logged
// ("ANIM: clip <path>: ...") and left out; the rest of the clip loads. Shown by animation_clip_test.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animation_clip.h"

namespace engine {

// Every key is optional:
//   {"length": 1, "frameRate": 60, "wrapMode": "Loop",
//    "curves": [{"path": "", "type": "Transform", "property": "localPosition.x",
//                "curve": {"keys": [[0, 0, 0, 0], [1, 2, 0, 0]]}}],
//    "discreteCurves": [{"path": "Lamp", "type": "GameObject", "property": "active",
//                        "keys": [[0, true], [0.5, false]]},
//                       {"type": "SpriteRenderer", "property": "sprite", "keys": [[0, "Sprites/a"]]}],
//    "events": [{"time": 0.5, "function": "Step", "stringParameter": "", "floatParameter": 0,
//                "intParameter": 0, "requireReceiver": false}]}

// `path` names the clip in errors and becomes its identity. Null only when `doc` is no object.
std::shared_ptr<AnimationClip> AnimationClipFromJson(const nlohmann::json& doc, const std::string& path);

// Reads a file; null (logged) when it cannot be read or parsed.
std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::filesystem::path& file, const std::string& path);

}  // namespace engine
