/*
 * Describes the toggle components to the type registry: the name of each type, the fields that can
 * be filled and the operations that can be called. The strings are separate from the C++
 * identifiers, so renaming a member does not rename its entry, and the odd spellings here are part
 * of those names.
 */
#include "quest/ui_toggles/register_ui_toggles.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect/type_registry.h"
#include "quest/ui_toggles/active_toggles.h"
#include "quest/ui_toggles/back_btn_position.h"
#include "quest/ui_toggles/disable_in_scenes.h"
#include "quest/ui_toggles/ui_interface_controller.h"

void RegisterUiTogglesComponents(engine::TypeRegistry& registry) {
  registry.Add<DisableInScenes>("DisableInScenes")
      .Field("scenes", &DisableInScenes::scenes)
      .Field("audioSource", &DisableInScenes::audioSource)
      .Field("switchable", &DisableInScenes::switchable)
      .Field("globalKeyForSongTwo", &DisableInScenes::globalKeyForSongTwo)
      .Field("globalKeyForSongThree", &DisableInScenes::globalKeyForSongThree)
      .Field("songOne", &DisableInScenes::songOne)
      .Field("songTwo", &DisableInScenes::songTwo)
      .Field("songThree", &DisableInScenes::songThree);

  using Back = BackBtnPosition;
  // Gives the two corner values names, for use by the btnPostion field.
  registry.Enum<Back::BtnPosition>("BackBtnPosition.BtnPosition",
                                   {{"Left", Back::BtnPosition::Left}, {"Right", Back::BtnPosition::Right}});
  // The values CheckPos keeps are registered too. An origScale filled with anything but (-1, -1,
  // -1) counts as already recorded, so the first check uses it and leaves the button's own scale
  // unread.
  registry.Add<Back>("BackBtnPosition")
      .Field("btnPostion", &Back::btnPostion)
      .Field("usePredefinedZ", &Back::usePredefinedZ)
      .Field("predefinedZ", &Back::predefinedZ)
      .Field("origScale", &Back::origScale)
      .Field("lastWorldPos", &Back::lastWorldPos)
      .Field("lastCheck", &Back::lastCheck)
      .Operation("SetPos", &Back::SetPos)
      .Operation("SetScale", &Back::SetScale)
      .Operation("CheckPos", &Back::CheckPos);

  registry.Add<ContollTimeByActive>("ContollTimeByActive")
      .Field("timeScale", &ContollTimeByActive::timeScale)
      .Operation("SetTimeScale", &ContollTimeByActive::SetTimeScale)
      .Operation("RestoreTimeScale", &ContollTimeByActive::RestoreTimeScale);
  // heldIn_ and held_ stay unregistered because they only describe marks held at run time. The two
  // operations share that count with the enable and disable hooks: enabling plus one extra show
  // makes it 2, and disabling alone then leaves one set of marks in the panel.
  registry.Add<ControllHintsByActive>("ControllHintsByActive")
      .Field("singleControllHintForItem", &ControllHintsByActive::singleControllHintForItem)
      .Field("controllHintsForItems", &ControllHintsByActive::controllHintsForItems)
      .Operation("Hint_InventoryItemsShow", &ControllHintsByActive::Hint_InventoryItemsShow)
      .Operation("Hint_InventoryItemsHide", &ControllHintsByActive::Hint_InventoryItemsHide);
  registry.Add<DisableInventoryWhenActive>("DisableInventoryWhenActive");
  // optionsBar is not registered; OnEnable looks the bar up by path and overwrites the field each
  // time.
  registry.Add<DisableOptionsBarWhenActive>("DisableOptionsBarWhenActive");

  using Ui = UIInterfaceController;
  registry.Add<Ui>("UIInterfaceController")
      .Field("startMenuCanvas", &Ui::startMenuCanvas)
      .Field("mainCanvas", &Ui::mainCanvas)
      .Field("pauseMenuBack", &Ui::pauseMenuBack)
      .Field("fadeScreen", &Ui::fadeScreen)
      .Field("inventory", &Ui::inventory)
      .Field("inventoryHidePos", &Ui::inventoryHidePos)
      .Operation("HideMenuCanvas", &Ui::HideMenuCanvas)
      .Operation("ShowMenuCanvas", &Ui::ShowMenuCanvas)
      .Operation("ShowMainCanvas", &Ui::ShowMainCanvas)
      .Operation("HideMainCanvas", &Ui::HideMainCanvas)
      .Operation("MoveInventoryUp", &Ui::MoveInventoryUp)
      .Operation("MoveInventoryDefault", &Ui::MoveInventoryDefault);

  // Static state outlives the objects of a run, so it is cleared through a hook. The lambda
  // captures nothing and depends on no component instance.
  registry.AddResetHook([] { Ui::ResetStatics(); });
}
