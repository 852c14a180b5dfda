/*
 * Registers LocalizedText by name; a written term field shows at the next Refresh, a SetTerm call
 * at once.
 */
#include "engine/locale/register_locale.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/locale/localized_text.h"

namespace engine {

void RegisterLocaleComponents(TypeRegistry& registry) {
  registry.Add<LocalizedText>("LocalizedText")
      .Field("term", &LocalizedText::term)
      .Operation("SetTerm", &LocalizedText::SetTerm);
}

}  // namespace engine
