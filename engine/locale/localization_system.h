// LocalizationSystem: the context's own Localization (the current one while it lives): its
// system language from the device ("--device lang=ru"), its table from the text resource
// "Locale/Terms" when the content has one, and the language remembered in the preference store
// under kRememberedLanguageKey, which wins over the device's. Shown by tests/localization_system_test.cpp.
#pragma once

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/locale/localization.h"

namespace engine {

class Context;

class LocalizationSystem final : public FrameSystem {
 public:
  static constexpr const char* kTablePath = "Locale/Terms";
  static constexpr const char* kRememberedLanguageKey = "LOCALE.Language";

  explicit LocalizationSystem(Context& context);
  Localization& localization() { return localization_; }

  // Stores the current language of the current Localization for the next run.
  static void RememberCurrentLanguage();

 private:
  Localization localization_;
  CurrentScope<Localization> scope_{&localization_};
};

LocalizationSystem& InstallLocalization(Context& context);

}  // namespace engine
