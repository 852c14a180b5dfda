// LoopType: how a looping tween starts its next loop. Restart jumps back to the start value,
// Yoyo plays the next loop backwards, Incremental continues from the end value by the same change
// (sequences treat it as Restart). Shown by tween_test.cpp.
#pragma once

#include <cstdint>

namespace engine {

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

}  // namespace engine
