/*
 * Passes one type registry through the registration function of each quest folder, so that scene
 * data can name the quest's components. The calls run in order of dependence: a folder whose types
 * serve as bases comes before the folders that derive from them.
 */
#include "quest/register_quest.h"

#include "quest/activators/register_activators.h"
#include "quest/checkpoints/register_checkpoints.h"
#include "quest/collectables/register_collectables.h"
#include "quest/daily_reward/register_daily_reward.h"
#include "quest/dialogs/register_dialogs.h"
#include "quest/hints/register_hints.h"
#include "quest/inventory/register_inventory.h"
#include "quest/menu/register_menu.h"
#include "quest/root/register_root.h"
#include "quest/scenes/register_scenes.h"
#include "quest/screen/register_screen.h"
#include "quest/time/register_time.h"
#include "quest/triggers/register_triggers.h"
#include "quest/tutorial/register_tutorial.h"
#include "quest/ui_toggles/register_ui_toggles.h"

void RegisterQuestComponents(engine::TypeRegistry& registry) {
  // A call added to this list belongs below the folders that hold its base classes. Moving one up
  // is only possible when nothing above its old place supplies a base for it.
  RegisterTimeComponents(registry);
  RegisterCollectablesComponents(registry);
  // The bases first: SqmMonoBehaviour (checkpoints) under the check-states and activators, the
  // clickable and item-reactable triggers under the scene, inventory and hint triggers.
  RegisterCheckpointsComponents(registry);
  RegisterActivatorsComponents(registry);
  RegisterRootComponents(registry);
  RegisterTriggersComponents(registry);
  RegisterScenesComponents(registry);
  RegisterDialogsComponents(registry);

  RegisterInventoryComponents(registry);
  RegisterScreenComponents(registry);
  RegisterUiTogglesComponents(registry);
  RegisterHintsComponents(registry);
  RegisterMenuComponents(registry);
  RegisterDailyRewardComponents(registry);
  RegisterTutorialComponents(registry);
}
