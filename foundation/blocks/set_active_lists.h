// Set-active lists: each activates its first list, then deactivates its second, in list order,
// skipping empty entries; OnStartSetActiveObjects and DebugPrefabCtrl on the first frame (the
// latter destroys its own object at creation), OnEnableDisableSetActiveObjects at every enable
// and disable, OnClickSetActiveObjects at every press. Shown by tests/set_active_lists_test.cpp.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// Activates `on`, then deactivates `off`.
void SetActiveLists(const ObjectList& on, const ObjectList& off);

class OnStartSetActiveObjects : public engine::Behaviour {
 public:
  ObjectList ActivateObjects;
  ObjectList DisactivateObjects;

 protected:
  void Start() override { SetActiveLists(ActivateObjects, DisactivateObjects); }
};

class OnEnableDisableSetActiveObjects : public engine::Behaviour {
 public:
  ObjectList onEnableActivateObjects;
  ObjectList onEnableDisactivateObjects;
  ObjectList onDisableActivateObjects;
  ObjectList onDisableDisactivateObjects;

 protected:
  void OnEnable() override { SetActiveLists(onEnableActivateObjects, onEnableDisactivateObjects); }
  void OnDisable() override { SetActiveLists(onDisableActivateObjects, onDisableDisactivateObjects); }
};

class OnClickSetActiveObjects : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  using EmptyDelegate = std::function<void()>;

  ObjectList onClickActivateObjects;
  ObjectList onClickDisactivateObjects;
  EmptyDelegate OnPress;  // called first at every press when set

  void OnPointerDown(engine::PointerEventData& eventData) override;
};

class DebugPrefabCtrl : public engine::Behaviour {
 public:
  ObjectList enableOnStart;
  ObjectList disableOnStart;

 protected:
  void Awake() override;
  void Start() override { SetActiveLists(enableOnStart, disableOnStart); }
};

// Takes the presses on its object, so that none reaches a parent's press handler.
class BlockRaycast : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override {}
};

// Kept for scene data; hiding every dialog is not this component's job.
class DialogHideAll : public engine::Behaviour {
 public:
  void HideAll() {}
};
