/*
 * Makes the two fitting components known to the type registry: their enums, fields and callable
 * operations go in under text names. Scene data refers to them by exactly those names, so each
 * string is part of the data format, while the member pointers beside them can follow a rename in
 * the code.
 */
#include "quest/screen/register_screen.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "quest/screen/fitting_box_activator.h"
#include "quest/screen/fitting_screen_info.h"

void RegisterScreenComponents(engine::TypeRegistry& registry) {
  using Info = FittingScreenInfo;
  using Box = FittingBoxActivator;
  registry.Enum<Info::Type>("FittingScreenInfo.Type",
                            {{"InventoryOn", Info::Type::InventoryOn}, {"InventoryOff", Info::Type::InventoryOff}});
  registry.Struct<Info::Preset>("FittingScreenInfo.Preset")
      .Field("type", &Info::Preset::type)
      .Field("infoRt", &Info::Preset::infoRt);
  registry.Add<Info>("FittingScreenInfo")
      .Field("presets", &Info::presets)
      .Field("onPresetChanged", &Info::onPresetChanged)
      .Operation("UpdatePreset", &Info::UpdatePreset);

  // Scene text such as "fitStrategy": "Deffault" has to match these strings, so a changed spelling
  // also needs changed scene data.
  registry.Enum<Box::FittingStrategy>("FittingBoxActivator.FittingStrategy",
                                      {{"Deffault", Box::FittingStrategy::Deffault},
                                       {"AlwaysCentering", Box::FittingStrategy::AlwaysCentering}});
  registry.Add<Box>("FittingBoxActivator")
      .Field("fitStrategy", &Box::fitStrategy)
      .Field("fitEach", &Box::fitEach)
      .Operation("FitSelf", &Box::FitSelf)
      .Operation("Initialize", &Box::Initialize);

  // Only stores the call. The lambda captures nothing, so it can run after this function has
  // returned.
  registry.AddResetHook([] { Info::ResetStatics(); });
}
