// Equality as an ordering comparison sees it: for floating point 0 equals -0 and NaN equals
// NaN, so neither counts as a change. Internal to ObservableValue.
#pragma once

#include <cmath>
#include <type_traits>

namespace foundation::detail {

template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b;
  } else {
    return !(a < b) && !(b < a);
  }
}

}  // namespace foundation::detail
