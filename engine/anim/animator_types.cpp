/*
 * Hashes a name byte by byte in unsigned arithmetic, where overflow wraps predictably.
 */
#include "engine/anim/animator_types.h"

#include <cstdint>

namespace engine {

int AnimatorNameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
