// Forward declarations of the tween module's public types (engine/tween). Depends on the engine
// core and on AnimationCurve only; graphics_tweens alone on render and the interface toolkit.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t;
enum class LoopType : std::uint8_t;
class Tween;
class Sequence;
struct Tweens;
class TweenSystem;

}  // namespace engine
