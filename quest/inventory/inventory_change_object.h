// InventoryChangeObject: a scene object's inventory change (add or remove one item), carried out
// at once or, with a pick-up show assigned, by the show when it ends. The class-wide change plays
// the pick-up sound (ADD: custom or the default; REMOVE: custom only) through SoundManager; the
// shared "PickItemUpSound" source lives across loads. Shown by tests/pick_up_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class PickUpAnimController;

enum class InventoryItemAction { ADD = 0, REMOVE = 1 };

class InventoryChangeObject : public engine::Behaviour {
 public:
  std::string key;  // item key; empty does nothing
  InventoryItemAction action = InventoryItemAction::ADD;
  bool playSound = true;
  std::shared_ptr<engine::AudioClip> customPickUpSound;      // optional
  engine::Ref<PickUpAnimController> pickUpAnimController;  // optional show

  void ChangeInventory() { ChangeInventory(false); }
  void ChangeInventory(bool skipAnim) { ChangeInventory(skipAnim, nullptr); }
  // alreadyPlayed: a clip the caller's press has just played; a change made at once does not
  // play it a second time.
  void ChangeInventory(bool skipAnim, const std::shared_ptr<engine::AudioClip>& alreadyPlayed);
  // False only for an empty key.
  static bool ChangeInventory(const std::string& key, InventoryItemAction action, bool playSound,
                              const std::shared_ptr<engine::AudioClip>& customPickUpSound);
  // Whether the change still plays its sound after the caller played `alreadyPlayed`.
  bool PlaysSoundAfter(const std::shared_ptr<engine::AudioClip>& alreadyPlayed) const {
    return playSound && (!alreadyPlayed || PickUpSoundOf(action, customPickUpSound) != alreadyPlayed);
  }
  // The clip the class-wide change plays for a change with its sound on (none for REMOVE
  // without a custom sound).
  static std::shared_ptr<engine::AudioClip> PickUpSoundOf(InventoryItemAction action,
                                                          const std::shared_ptr<engine::AudioClip>& customPickUpSound);
  // Plays once on the shared pick-up source; the inventory's default sound when clip is none.
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  bool AddPickUpAnimController();

  static engine::AudioSource* PickupsAudioSource() { return pickupsAudioSource.get(); }
  static void ResetStatics() { pickupsAudioSource.Reset(); }

 private:
  static inline engine::Ref<engine::AudioSource> pickupsAudioSource;
};
