// Prefetch: asks the processor early for the first `lines` cache lines of an object that a walk
// over many scattered objects will read soon. Only a hint, with no effect but speed: shown by
// bench/hall_growth_bench.cpp.
#pragma once

namespace engine {

inline void Prefetch(const void* object, int lines) {
  const char* p = static_cast<const char*>(object);
  for (int i = 0; i < lines; ++i) __builtin_prefetch(p + 64 * i);
}

}  // namespace engine
