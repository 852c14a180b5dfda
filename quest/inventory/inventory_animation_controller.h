// InventoryAnimationController: opens and closes the inventory panel with the clips
// "InventoryOpen" and "InventoryClose", swapping the open and close buttons. The first one awake
// is Instance. UIInstance: the first interface root claims Instance, later ones remove their own
// object. Shown by tests/ui_inventory_test.cpp.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class InventoryAnimationController : public engine::Behaviour {
 public:
  static InventoryAnimationController* Instance() { return instance.get(); }
  static void ResetStatics() { instance.Reset(); }

  engine::Ref<engine::GameObject> inventoryObject;  // carries the two clips
  engine::Ref<engine::GameObject> openInvField;
  engine::Ref<engine::GameObject> closeInvField;
  bool invOpened = false;

  void OpenInventory();
  void CloseInventory();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Animation> animation_;
  static inline engine::Ref<InventoryAnimationController> instance;
};

class UIInstance : public engine::Behaviour {
 public:
  static UIInstance* Instance() { return instance.get(); }
  static void ResetStatics() { instance.Reset(); }

 protected:
  void Awake() override;

 private:
  static inline engine::Ref<UIInstance> instance;
};
