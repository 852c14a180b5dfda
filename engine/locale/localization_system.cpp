/*
 * Sets up a Localization at start, in an order that matters. The system language comes first
 * because loading the table may pick the current language from it, and the remembered language
 * comes last because it can only be resolved against a loaded table.
 */
#include "engine/locale/localization_system.h"

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/context.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"

namespace engine {

LocalizationSystem::LocalizationSystem(Context& context) {
  localization_.SetSystemLanguage(context.device().systemLanguage);
  // This check keeps content without a table from logging LoadTable's error.
  if (Resources::Load<TextAsset>(kTablePath)) localization_.LoadTable(kTablePath);
  if (context.prefs().HasKey(kRememberedLanguageKey))
    localization_.SetCurrentLanguage(context.prefs().GetString(kRememberedLanguageKey));
}

void LocalizationSystem::RememberCurrentLanguage() {
  const std::string& code = Current<Localization>().currentLanguage();
  // With no language chosen, the code stored earlier is kept.
  if (!code.empty()) Prefs::SetString(kRememberedLanguageKey, code);
}

LocalizationSystem& InstallLocalization(Context& context) {
  return context.AddOwnedSystem(std::make_unique<LocalizationSystem>(context));
}

}  // namespace engine
