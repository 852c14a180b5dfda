/*
 * Resolves the term on each call and keeps no translated copy here.
 */
#include "quest/dialogs/localized_string.h"

#include "engine/core/current.h"
#include "engine/locale/localization.h"

std::string LocalizedString::Text() const {
  if (mTerm.empty()) return {};
  return engine::Current<engine::Localization>().GetTranslation(mTerm).value_or(std::string());
}
