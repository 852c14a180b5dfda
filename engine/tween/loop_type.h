// LoopType: how a looping tween starts its next loop. Restart jumps back to the start value,
// Yoyo plays the next loop backwards, Incremental continues from the end value by the same change
// (sequences treat it as Restart). Shown by tween_test.cpp.
#pragma once

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
