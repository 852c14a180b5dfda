/*
 * Describes the inventory types to the engine's type registry, pairing text names with member
 * pointers so that fields and operations can be found by name. The ItemInfo struct and the enums
 * are registered ahead of the components whose fields use them. Runtime state and members meant
 * for code alone are left off the list. The last step installs a hook that clears the static state
 * of the inventory classes, so a new class with statics needs a line there as well as an entry in
 * the table.
 */
#include "quest/inventory/register_inventory.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/inventory/inventory_animation_controller.h"
#include "quest/inventory/inventory_change_object.h"
#include "quest/inventory/inventory_clear.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/item_info.h"
#include "quest/inventory/on_collider_click_inventory_change.h"
#include "quest/inventory/on_react_with_item_inventory_change.h"
#include "quest/inventory/pick_up_anim_controller.h"
#include "quest/inventory/scroll_controller.h"
#include "quest/inventory/ui_dragable_element.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/inventory/ui_item_drop_reactions.h"

// The text name and the member pointer are independent: renaming a C++ member leaves the
// registered name as it was, while changing the text breaks whatever looks the entry up by it. A
// new field stays unknown to the registry until it is added here.
void RegisterInventoryComponents(engine::TypeRegistry& registry) {
  // Registered as a plain struct, not a component, since it exists as an element of the manager's
  // itemsList. iconOwners and loadedIcon are left out because LoadIcon and ReleaseIcon maintain
  // them during play; filling them from data would claim an icon that no slot holds.
  registry.Struct<ItemInfo>("ItemInfo")
      .Field("key", &ItemInfo::key)
      .Field("iconResourcePath", &ItemInfo::iconResourcePath)
      .Field("canCombine", &ItemInfo::canCombine)
      .Field("combineItemKey", &ItemInfo::combineItemKey)
      .Field("resultItemKey", &ItemInfo::resultItemKey)
      .Field("customSoundCombine", &ItemInfo::customSoundCombine)
      .Field("UiSelectSound", &ItemInfo::UiSelectSound)
      .Field("name", &ItemInfo::name);
  // The three event members are not listed, so their listeners are attached from code.
  // RemoveAllItems is the one removal offered here; removal of a single key, with its
  // confirmActivators argument, is not. Init has an empty body, yet the name still resolves for a
  // binding that calls it.
  registry.Add<InventoryManager>("InventoryManager")
      .Field("defaultPickupSound", &InventoryManager::defaultPickupSound)
      .Field("combineSound", &InventoryManager::combineSound)
      .Field("itemsList", &InventoryManager::itemsList)
      .Operation("AddItemToPlayerInventory", &InventoryManager::AddItemToPlayerInventory)
      .Operation("RemoveAllItems", &InventoryManager::RemoveAllItems)
      .Operation("ResetSounds", &InventoryManager::ResetSounds)
      .Operation("ClearActivatorsCallbacks", &InventoryManager::ClearActivatorsCallbacks)
      .Operation("Init", &InventoryManager::Init);
  registry.Enum<InventoryItemAction>("InventoryItemAction",
                                     {{"ADD", InventoryItemAction::ADD}, {"REMOVE", InventoryItemAction::REMOVE}});
  // Chooses when PickUpAnimController plays the clip: AnimStart in SetUp, AnimEnd in Ending. A
  // change whose playSound is false stays silent either way.
  registry.Enum<PlaySoundOn>("PlaySoundOn", {{"AnimStart", PlaySoundOn::AnimStart}, {"AnimEnd", PlaySoundOn::AnimEnd}});
  // Default leaves each renderer's mask setting alone. The other three must keep their order and
  // their offset of one from the engine's enum, because SetUp converts them by subtracting 1.
  registry.Enum<ChangeMaskInteraction>("ChangeMaskInteraction",
                                       {{"Default", ChangeMaskInteraction::Default},
                                        {"None", ChangeMaskInteraction::None},
                                        {"VisibleInsideMask", ChangeMaskInteraction::VisibleInsideMask},
                                        {"VisibleOutsideMask", ChangeMaskInteraction::VisibleOutsideMask}});
  // Yes tints only the sprite on the controller's own object; child sprites keep their colours.
  registry.Enum<ChangeColor>("ChangeColor", {{"No", ChangeColor::No}, {"Yes", ChangeColor::Yes}});
  registry.Enum<ButtonScroll>("ButtonScroll",
                              {{"None", ButtonScroll::None}, {"Up", ButtonScroll::Up}, {"Down", ButtonScroll::Down}});

  // ChangeInventory is overloaded, so each cast picks the overload whose address is taken; without
  // it the expression would be ambiguous. Both member versions share one operation name and differ
  // in whether they take a bool. The static version that takes a key and an action, used when a
  // pick-up finishes, is not registered.
  registry.Add<InventoryChangeObject>("InventoryChangeObject")
      .Field("key", &InventoryChangeObject::key)
      .Field("action", &InventoryChangeObject::action)
      .Field("playSound", &InventoryChangeObject::playSound)
      .Field("customPickUpSound", &InventoryChangeObject::customPickUpSound)
      .Field("pickUpAnimController", &InventoryChangeObject::pickUpAnimController)
      .Operation("ChangeInventory", static_cast<void (InventoryChangeObject::*)()>(&InventoryChangeObject::ChangeInventory))
      .Operation("ChangeInventory",
                 static_cast<void (InventoryChangeObject::*)(bool)>(&InventoryChangeObject::ChangeInventory))
      .Operation("AddPickUpAnimController", &InventoryChangeObject::AddPickUpAnimController);
  // Base ties the entry to its parent class, so only the field this class adds is listed. Its
  // start and finish callbacks are std::function members and are not registered;
  // OnPickAnimCallbacks, registered further down, exposes the same two moments as event fields.
  registry.Add<OnColliderClickInventoryChange>("OnColliderClickInventoryChange")
      .Base<AClickableBehaviour>()
      .Field("ignoreItemPickAnimation", &OnColliderClickInventoryChange::ignoreItemPickAnimation);
  // itemKey is the one value data supplies; the onReactWithItem callback is assigned from code and
  // is not registered.
  registry.Add<OnReactWithItemInventoryChange>("OnReactWithItemInventoryChange")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemInventoryChange::itemKey);
  // Has no fields of its own, since the operation finds the manager at the moment it is called.
  registry.Add<InventoryClear>("InventoryClear").Operation("ClearInventory", &InventoryClear::ClearInventory);
  registry.Add<InventoryItem>("InventoryItem")
      .Field("key", &InventoryItem::key)
      .Field("icon", &InventoryItem::icon)
      .Field("canCombine", &InventoryItem::canCombine)
      .Field("combineItemKey", &InventoryItem::combineItemKey)
      .Field("resultItemKey", &InventoryItem::resultItemKey);

  // The two operations differ in outcome: SkipAnim jumps to the end and still makes the inventory
  // change, while StopAnim abandons it. StartPickUpAnim is not listed, so a show is started from
  // code that passes the change. The saved position, scale and renderers are private run state and
  // are also absent.
  registry.Add<PickUpAnimController>("PickUpAnimController")
      .Field("blockerPrefab", &PickUpAnimController::blockerPrefab)
      .Field("playSoundOn", &PickUpAnimController::playSoundOn)
      .Field("changeMaskInteractionTo", &PickUpAnimController::changeMaskInteractionTo)
      .Field("changeColorTo", &PickUpAnimController::changeColorTo)
      .Field("newColorForSprite", &PickUpAnimController::newColorForSprite)
      .Field("animMoveTime", &PickUpAnimController::animMoveTime)
      .Field("animShowItemTime", &PickUpAnimController::animShowItemTime)
      .Field("sortingOrderDuringAnim", &PickUpAnimController::sortingOrderDuringAnim)
      .Field("animScale", &PickUpAnimController::animScale)
      .Field("disableOnAnimStart", &PickUpAnimController::disableOnAnimStart)
      .Field("enableOnAnimStart", &PickUpAnimController::enableOnAnimStart)
      .Field("onPickUpAnimEnd", &PickUpAnimController::onPickUpAnimEnd)
      .Operation("SkipAnim", &PickUpAnimController::SkipAnim)
      .Operation("StopAnim", &PickUpAnimController::StopAnim);
  // Start already calls SetCallbacks. Calling it again by name binds the events when the press
  // component was added to the object after that first attempt.
  registry.Add<OnPickAnimCallbacks>("OnPickAnimCallbacks")
      .Field("onPickAnimStart", &OnPickAnimCallbacks::onPickAnimStart)
      .Field("onPickAnimFinish", &OnPickAnimCallbacks::onPickAnimFinish)
      .Operation("SetCallbacks", &OnPickAnimCallbacks::SetCallbacks);

  registry.Add<UIItem>("UIItem")
      .Field("highlight", &UIItem::highlight)
      .Field("hint", &UIItem::hint)
      .Field("itemIcon", &UIItem::itemIcon);
  registry.Add<UIInventory>("UIInventory")
      .Field("verticalLayoutGroup", &UIInventory::verticalLayoutGroup)
      .Field("scrollController", &UIInventory::scrollController)
      .Field("buttonUp", &UIInventory::buttonUp)
      .Field("buttonDown", &UIInventory::buttonDown)
      .Field("buttonUpHint", &UIInventory::buttonUpHint)
      .Field("buttonDownHint", &UIInventory::buttonDownHint)
      .Field("slotForCombinations", &UIInventory::slotForCombinations)
      .Field("YouCantApplyThisItemHere", &UIInventory::YouCantApplyThisItemHere)
      .Operation("Redraw", &UIInventory::Redraw)
      .Operation("RedrawHinting", &UIInventory::RedrawHinting)
      .Operation("AddToHinted", &UIInventory::AddToHinted)
      .Operation("ScrollUp", &UIInventory::ScrollUp)
      .Operation("ScrollDown", &UIInventory::ScrollDown)
      .Operation("Clear", &UIInventory::Clear)
      .Operation("RemoveItemsFromSlots", &UIInventory::RemoveItemsFromSlots);
  // The spelling useSublingShiftDuringDrag is itself the lookup name, so it can change only
  // together with everything that refers to it.
  registry.Add<UIDragableElement>("UIDragableElement")
      .Field("useSublingShiftDuringDrag", &UIDragableElement::useSublingShiftDuringDrag)
      .Operation("ResetPosition", &UIDragableElement::ResetPosition)
      .Operation("ResetMaskable", &UIDragableElement::ResetMaskable)
      .Operation("DisableMaskable", &UIDragableElement::DisableMaskable);
  // This type and the next both use the field name item; the entries belong to different types, so
  // the names do not clash.
  registry.Add<UIItemOnDropReactionWithUIItem>("UIItemOnDropReactionWithUIItem")
      .Field("item", &UIItemOnDropReactionWithUIItem::item);
  registry.Add<UIItemOnEndDragReactionWithCollider>("UIItemOnEndDragReactionWithCollider")
      .Field("item", &UIItemOnEndDragReactionWithCollider::item);
  registry.Add<ScrollController>("ScrollController")
      .Field("scrollRect", &ScrollController::scrollRect)
      .Field("longPressTime", &ScrollController::longPressTime)
      .Field("buttonScrollSpeedByViewportHeight", &ScrollController::buttonScrollSpeedByViewportHeight)
      .Operation("SelectPointedItem", &ScrollController::SelectPointedItem);
  registry.Add<InventoryAnimationController>("InventoryAnimationController")
      .Field("inventoryObject", &InventoryAnimationController::inventoryObject)
      .Field("openInvField", &InventoryAnimationController::openInvField)
      .Field("closeInvField", &InventoryAnimationController::closeInvField)
      .Operation("OpenInventory", &InventoryAnimationController::OpenInventory)
      .Operation("CloseInventory", &InventoryAnimationController::CloseInventory);
  // Registered with no fields or operations: the type can be found by name, but this entry gives
  // data nothing to set on it.
  registry.Add<UIInstance>("UIInstance");

  // Static members outlive the objects they refer to, so they need an explicit reset. The lambda
  // captures nothing and therefore stays valid after this function returns.
  registry.AddResetHook([] {
    InventoryChangeObject::ResetStatics();
    // Drops the active show and blocker references without destroying either object. If the slot
    // stayed taken by a controller that still exists, StartPickUpAnim would refuse other
    // controllers.
    PickUpAnimController::ResetStatics();
    UIInventory::ResetStatics();
    ScrollController::ResetStatics();
    InventoryAnimationController::ResetStatics();
    UIInstance::ResetStatics();
  });
}
