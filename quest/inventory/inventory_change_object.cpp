/*
 * Adds an item to the player's inventory or removes one, with the matching sound. The object's own
 * call first offers the change to the pick-up show and otherwise passes its fields to the static
 * call, which finds the inventory through the quest root. Sounds of that call go through
 * SoundManager, while PlaySound uses a shared source of its own.
 */
#include "quest/inventory/inventory_change_object.h"

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/pick_up_anim_controller.h"
#include "quest/root/simple_quest.h"
#include "services/settings/mixer_opt_listener.h"
#include "services/sound/sound_manager.h"

namespace {

InventoryManager* Inventory() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Inventory() : nullptr;
}

void PlayThroughSoundManager(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip || !engine::Application::isPlaying()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(clip);
}

}  // namespace

void InventoryChangeObject::ChangeInventory(bool skipAnim, const std::shared_ptr<engine::AudioClip>& alreadyPlayed) {
  // If the show starts, the change is left to it; if it declines, the change is made at once
  // below.
  if (!skipAnim && pickUpAnimController && pickUpAnimController->StartPickUpAnim(this)) return;
  ChangeInventory(key, action, PlaysSoundAfter(alreadyPlayed), customPickUpSound);
}

std::shared_ptr<engine::AudioClip> InventoryChangeObject::PickUpSoundOf(
    InventoryItemAction action, const std::shared_ptr<engine::AudioClip>& customPickUpSound) {
  // A custom clip wins for both actions; REMOVE without one returns none here and never reaches
  // the default.
  if (customPickUpSound || action == InventoryItemAction::REMOVE) return customPickUpSound;
  InventoryManager* inventory = Inventory();
  return inventory ? inventory->defaultPickupSound : nullptr;
}

bool InventoryChangeObject::ChangeInventory(const std::string& key, InventoryItemAction action, bool playSound,
                                            const std::shared_ptr<engine::AudioClip>& customPickUpSound) {
  if (key.empty()) return false;
  InventoryManager* inventory = Inventory();
  // Without a quest or its inventory the result is false as well, and nothing is changed or
  // played.
  if (!inventory) return false;
  if (action == InventoryItemAction::REMOVE) {
    engine::Debug::Log("REMOVE " + key);
    inventory->RemoveItemFromPlayerInventory(key, true);
    if (playSound && customPickUpSound) PlayThroughSoundManager(customPickUpSound);
  } else {
    inventory->AddItemToPlayerInventory(key);
    if (playSound) PlayThroughSoundManager(PickUpSoundOf(action, customPickUpSound));
  }
  return true;
}

void InventoryChangeObject::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!engine::Application::isPlaying()) return;
  // Made on first use, and again if the source is gone, as after ResetStatics.
  if (!pickupsAudioSource) {
    engine::GameObject* object = engine::GameObject::Create("PickItemUpSound");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = MixerOptListener::EffectsGroup();
    // Keeps the object through scene loads, so a sound is not cut off and the source can be
    // reused.
    engine::DontDestroyOnLoad(object);
    pickupsAudioSource = source;
  }
  std::shared_ptr<engine::AudioClip> played = clip;
  // With no clip and no inventory default, nothing is played.
  if (!played)
    if (InventoryManager* inventory = Inventory()) played = inventory->defaultPickupSound;
  if (played) pickupsAudioSource->PlayOneShot(played);
}

bool InventoryChangeObject::AddPickUpAnimController() {
  if (pickUpAnimController) {
    engine::Debug::Log("PickUpAnimController already assigned");
    return false;
  }
  pickUpAnimController = gameObject().AddComponent<PickUpAnimController>();
  return true;
}
