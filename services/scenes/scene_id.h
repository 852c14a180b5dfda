// SceneId: the framework's scenes; a value's name is the engine name of the scene it loads.
// Shown by tests/scene_service_test.cpp.
#pragma once

#include <cstdint>
#include <string>

enum class SceneId : std::int32_t { None = 0, Main = 1 };
inline constexpr SceneId kSceneIds[] = {SceneId::None, SceneId::Main};  // every value, in value order

// The value's name; the decimal digits of an undefined value.
std::string NameOf(SceneId id);
