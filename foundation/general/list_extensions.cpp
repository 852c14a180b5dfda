/*
 * Holds the one generator behind Shuffle, seeded from the clock on first use and kept, so later
 * shuffles continue its sequence.
 */
#include "foundation/general/list_extensions.h"

#include <chrono>

namespace Quor_common::General::Extentions {

std::mt19937& ListExtensions::_random() {
  static std::mt19937 random(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return random;
}

}  // namespace Quor_common::General::Extentions
