#include "engine/testing/engine_components.h"

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_components.h"
#include "engine/core/scene_timer.h"
#include "engine/input/input_module.h"
#include "engine/locale/locale.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"

namespace engine::testing {

void RegisterEngineComponents(TypeRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterAudioComponents(registry);
  RegisterRenderComponents(registry);
  RegisterPhysics2DComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterInputComponents(registry);
  RegisterUiComponents(registry);
  RegisterLocaleComponents(registry);
}

}  // namespace engine::testing
