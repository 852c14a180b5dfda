/*
 * Decides what a released inventory icon does. OnDrop runs on the icon that receives the drop and
 * turns a fitting pair of items into their result, while BeforeEndDrag belongs to the dragged icon
 * and looks for a scene object under the pointer. The player's inventory links the two: a
 * combination takes its ingredients out, and BeforeEndDrag checks that its item is still there
 * before it offers it. Both give up quietly when the slot is empty or the quest, inventory or
 * camera they need is absent.
 */
#include "quest/inventory/ui_item_drop_reactions.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/blocks/one_shot_sound.h"
#include "foundation/blocks/timed_blocks.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/scroll_controller.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/root/simple_quest.h"
#include "quest/triggers/i_item_reactable.h"
#include "services/settings/mixer_opt_listener.h"

namespace {

InventoryManager* Inventory() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Inventory() : nullptr;
}

void PlayCombineSound(const std::shared_ptr<engine::AudioClip>& clip) {
  engine::AudioSource& source = PlayOneShotSound(
      {.clip = clip, .output = MixerOptListener::EffectsGroup(), .lifetime = DestroyAfterTime::kDefaultTime});
  source.playOnAwake = false;
}

// A drag can carry the icon itself or the scroll list around it. For the list, the panel's
// draggingNow tells which slot's item is meant. Null means that nothing usable is being dragged.
ItemInfo* DraggedItem(engine::GameObject& dragged) {
  if (auto* drop = dragged.GetComponent<UIItemOnDropReactionWithUIItem>())
    if (drop->item && drop->item->item) return drop->item->item;
  if (dragged.GetComponent<ScrollController>()) {
    UIInventory* panel = UIInventory::Instance();
    if (panel && panel->draggingNow && panel->draggingNow->uiItem) return panel->draggingNow->uiItem->item;
  }
  return nullptr;
}

}  // namespace

void UIItemOnDropReactionWithUIItem::Awake() {
  if (!item) item = GetComponent<UIItem>();
}

void UIItemOnDropReactionWithUIItem::OnDrop(engine::PointerEventData& eventData) {
  engine::GameObject* draggedObject = eventData.pointerDrag.get();
  if (!draggedObject || !item || !item->item) return;
  ItemInfo* target = item->item;
  ItemInfo* dragged = DraggedItem(*draggedObject);
  if (!dragged) return;

  if (!dragged->IsCombinableWith(*target)) {
    engine::Debug::Log("drag: " + dragged->key + " other: " + target->key + " - is not combinable!");
    return;
  }
  // The dragged item's result has priority. If its key is empty and the target's is "Torch", the
  // result is "Torch"; if both are empty, nothing is added or removed.
  const std::string result = !dragged->resultItemKey.empty() ? dragged->resultItemKey : target->resultItemKey;
  if (result.empty()) {
    engine::Debug::LogError("Item combine result is not defined!");
    return;
  }
  InventoryManager* inventory = Inventory();
  if (!inventory) return;
  // The keys are copied before the inventory changes, so both removals work whatever the slots
  // show by then.
  const std::string targetKey = target->key;
  const std::string draggedKey = dragged->key;
  inventory->AddItemToPlayerInventory(result);
  std::shared_ptr<engine::AudioClip> sound = target->customSoundCombine ? target->customSoundCombine : inventory->combineSound;
  PlayCombineSound(sound);
  inventory->RemoveItemFromPlayerInventory(targetKey, true);
  inventory->RemoveItemFromPlayerInventory(draggedKey, true);
}

void UIItemOnEndDragReactionWithCollider::Awake() {
  if (!item) item = GetComponent<UIItem>();
}

void UIItemOnEndDragReactionWithCollider::BeforeEndDrag(engine::Vector3 pointerPosition) {
  if (!item || !item->item) return;
  const std::string key = item->item->key;
  // An item used up by a combination at this drop is not offered to the scene as well.
  InventoryManager* inventory = Inventory();
  if (inventory && !inventory->PlayerHasItem(key)) return;

  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint(pointerPosition);
  engine::GameObject* chosen = nullptr;
  int chosenOrder = 0;
  // The highest sortingOrder wins, and a collider without a renderer counts as 0. The strict
  // comparison keeps the earlier hit on a tie: orders 2, 5, 5 choose the second collider. Testing
  // for no choice yet lets a negative order win when it is alone.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
    engine::Renderer* renderer = hit->GetComponent<engine::Renderer>();
    const int order = renderer ? renderer->sortingOrder : 0;
    if (!chosen || order > chosenOrder) {
      chosen = &hit->gameObject();
      chosenOrder = order;
    }
  }
  if (!chosen) return;
  engine::Debug::Log("BeforeEndDrag name " + chosen->name());

  bool answered = false;
  // The loop doesn't stop at the first answer, so each reaction on the object gets the key. A
  // spoken refusal counts as an answer and holds back the general phrase below.
  for (IItemReactable* reactable : chosen->GetComponents<IItemReactable>())
    if (reactable->ReactWithItem(key) || reactable->RefusalSaid()) answered = true;
  if (answered) return;

  UIInventory* panel = UIInventory::Instance();
  SimpleQuest* quest = SimpleQuest::Instance();
  if (!panel || panel->YouCantApplyThisItemHere.empty() || !quest || !quest->Dialogs()) return;
  const int index = engine::Random::Range(0, static_cast<int>(panel->YouCantApplyThisItemHere.size()));
  quest->Dialogs()->Say(TypeDialog::Char, 0, panel->YouCantApplyThisItemHere[index].Text(), -1.f);
}
