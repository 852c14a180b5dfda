/*
 * Passes one registry through the register function of each engine folder in turn, core first, so
 * scene data loaded against it can name a component from any of them. RegisterTestComponents is
 * not called here; worlds that use SceneTimer or TapRelay add it.
 */
#include "engine/testing/engine_components.h"

#include "engine/anim/register_anim.h"
#include "engine/audio/register_audio.h"
#include "engine/core/register_core.h"
#include "engine/input/register_input.h"
#include "engine/locale/register_locale.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"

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
