/*
 * Fans a single registration call out to the register function of each component folder, so a
 * caller needs one entry point for the module's scene components. Animator-state behaviours have
 * their own entry point because they go into a different registry, and the views folder supplies
 * them.
 */
#include "foundation/register_foundation.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/anim/register_anim.h"
#include "foundation/blocks/register_blocks.h"
#include "foundation/general/register_general.h"
#include "foundation/motion/register_motion.h"
#include "foundation/persist/register_persist.h"
#include "foundation/utils/register_utils.h"
#include "foundation/views/register_views.h"
#include "foundation/visual/register_visual.h"

void RegisterFoundationComponents(engine::TypeRegistry& registry) {
  RegisterPersistComponents(registry);
  RegisterUtilsComponents(registry);
  RegisterBlocksComponents(registry);
  RegisterGeneralComponents(registry);
  RegisterAnimComponents(registry);
  RegisterMotionComponents(registry);
  RegisterViewsComponents(registry);
  RegisterVisualComponents(registry);
}

void RegisterFoundationStateBehaviours(engine::StateMachineBehaviourRegistry& registry) {
  RegisterViewsStateBehaviours(registry);
}
