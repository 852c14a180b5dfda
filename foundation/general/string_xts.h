// StringXts: text helpers for logging. LogEditor is a development hook that does nothing in
// the app; Color wraps a text in a rich-text colour tag (RGB only). Any thread.
// Shown by tests/xts_test.cpp.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace Quor_common::General::Extentions {

class StringXts {
 public:
  StringXts() = delete;

  static void LogEditor(std::string_view /*value*/) {}
  static void LogEditor(std::string_view /*value*/, engine::Color /*color*/) {}
  // "<color=#RRGGBB>value</color>", channels clamped, rounded to bytes, upper-case hex.
  static std::string Color(std::string_view value, engine::Color color);
};

}  // namespace Quor_common::General::Extentions
