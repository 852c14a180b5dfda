/*
 * Makes the language view types known to the type registry under fixed string names, so a member
 * renamed in code keeps its registered name until the string changes too.
 */
#include "services/localization/register_localization.h"

#include "engine/core/reflect/type_registry.h"
#include "services/localization/i_localization_service.h"
#include "services/localization/language_views.h"

void RegisterLocalizationComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  registry.Struct<Localizations::LocalizaedObject>("LocalizaedObject")
      .Field("_langCode", &Localizations::LocalizaedObject::_langCode)
      .Field("_gameObject", &Localizations::LocalizaedObject::_gameObject);
  registry.Add<Localizations::ButtonSetLanguage>("ButtonSetLanguage")
      .Field("_selected", &Localizations::ButtonSetLanguage::_selected)
      .Field("_langCode", &Localizations::ButtonSetLanguage::_langCode)
      .Operation("Click", &Localizations::ButtonSetLanguage::Click);
  registry.Add<Localizations::LocalizationIndicator>("LocalizationIndicator")
      .Field("_objects", &Localizations::LocalizationIndicator::_objects);
  // The ignore list is static and outlives the objects of a run; without this clear, entries added
  // in one run would still apply in the next.
  registry.AddResetHook([] { QuorSubmodules_Data::QuorCommon::Localization::LocalizationIgnore::List.clear(); });
}
