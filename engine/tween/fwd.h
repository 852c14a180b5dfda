// Forward declarations of the tween module's public types (engine/tween). Depends on the engine
// core and on AnimationCurve only.
#pragma once

namespace engine {

enum class Ease;
enum class LoopType;
class Tween;
class Sequence;
struct Tweens;
class TweenSystem;

}  // namespace engine
