/*
 * Lets scene data set StartPreloader's txt and bar; op and first stay out as run-time state.
 */
#include "services/preloader/register_preloader.h"

#include "engine/core/reflect/type_registry.h"
#include "services/preloader/start_preloader.h"

void RegisterPreloaderComponents(engine::TypeRegistry& registry) {
  registry.Add<StartPreloader>("StartPreloader")
      .Field("txt", &StartPreloader::txt)
      .Field("bar", &StartPreloader::bar);
}
