// SimpleQuest: the quest root, kept across loads; Instance() makes "SimpleQuest" on first use
// (never while quitting, nor from the hooks of a teardown: then it is the living root or none).
// The first root resolves its services and has its five managers made by the maker
// InstallQuestSlots sets (none without it), a later one removes itself; at time scale 0 it
// pauses the active scene's sounds (not "Ambient") and it relays focus, pause and its own end.
// Main thread. Shown by tests/simple_quest_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "quest/ads/ads_service_decorator.h"
#include "services/notifications/alarm_notification_service.h"
#include "services/popups/popup_service.h"

class CheckpointManager;
class InventoryManager;
class SceneLoader;
class DialogManager;
class DialogItemsManager;

class SimpleQuest final : public engine::Behaviour {
 public:
  // The root; none only once the app is quitting (the root is then gone).
  static SimpleQuest* Instance();
  static void ResetStatics();

  std::string inventoryConfigPrefabPath = "InventoryManager";  // template holding the inventory
  bool timePaused = false;  // the root has paused the scene's sounds
  std::vector<engine::Ref<engine::AudioSource>> pausedAudioSources;

  // The managers a first root holds; its maker fills them one by one and starts them.
  struct Managers {
    engine::Ref<CheckpointManager> checkpoints;
    engine::Ref<InventoryManager> inventory;
    engine::Ref<SceneLoader> scenes;
    engine::Ref<DialogManager> dialogs;
    engine::Ref<DialogItemsManager> dialogsItems;
  };
  using ManagersMaker = void (*)(SimpleQuest& root, Managers& managers);
  static void SetManagersMaker(ManagersMaker maker) { managersMaker = maker; }

  CheckpointManager* Checkpoints() const { return managers_.checkpoints.get(); }
  InventoryManager* Inventory() const { return managers_.inventory.get(); }
  SceneLoader* Scenes() const { return managers_.scenes.get(); }
  DialogManager* Dialogs() const { return managers_.dialogs.get(); }
  DialogItemsManager* DialogsItems() const { return managers_.dialogsItems.get(); }
  AdsServiceDecorator* AdsService() const { return adsService_.get(); }
  const std::shared_ptr<Quor_common::AlarmNotifications::IAlarmNotificationService>& AlarmNotificationService() const {
    return alarmNotificationService_;
  }
  const std::shared_ptr<Quor_common::PopupsService::PopupService>& PopupService() const { return popupService_; }

  // Raised with the new state; onDestroy(true) when the root is destroyed.
  static inline engine::Multicast<bool> onApplicationFocus;
  static inline engine::Multicast<bool> onApplicationPause;
  static inline engine::Multicast<bool> onDestroy;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void OnDestroy() override;

 private:
  void BecomeRoot();
  void Init();
  void PauseSceneSounds();
  void ResumeSceneSounds();

  bool initialised_ = false;
  Managers managers_;
  std::unique_ptr<AdsServiceDecorator> adsService_;
  std::shared_ptr<Quor_common::AlarmNotifications::IAlarmNotificationService> alarmNotificationService_;
  std::shared_ptr<Quor_common::PopupsService::PopupService> popupService_;

  static inline engine::Ref<SimpleQuest> instance;
  static inline bool applicationIsQuitting = false;
  static inline ManagersMaker managersMaker = nullptr;
};
