// AndroidLocale: the default locale of the simulated Android device as "language_REGION".
// The "locale" setting wins ("en-GB" and "en_gb" both read en_GB); otherwise it comes from the
// system language ("lang") with the language's usual region (en -> en_US, de -> de_DE).
// Lacks scripts and variants. Shown by android_locale_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/device.h"

namespace engine {

class AndroidLocale {
 public:
  explicit AndroidLocale(std::string locale = "en_US") : locale_(std::move(locale)) {}
  // From "locale", else from the device's system language; an unreadable value is logged and
  // the next source is used (finally en_US).
  static AndroidLocale FromDevice(const DeviceState& device);

  // The current device's locale.
  static std::string GetDefaultLocale();

  // "language[-_]REGION" (2-3 letters, then 2 letters or 3 digits) as "language_REGION", the
  // region filled in when missing; none for anything else.
  static std::optional<std::string> Normalize(std::string_view text);

  const std::string& locale() const { return locale_; }

 private:
  std::string locale_;
};

}  // namespace engine
