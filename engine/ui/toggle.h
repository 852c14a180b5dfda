// Toggle: a selectable switch. A left click flips isOn; its graphic (a check mark) shows only
// while on; onValueChanged reports each change of the value. In a toggle group turning one on
// turns the others off, and unless the group allows it the last one on cannot be turned off.
// Shown by tests/toggle_test.cpp.
#pragma once

#include "engine/core/reflect/event.h"
#include "engine/ui/fwd.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;  // shown while on
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // Moves the toggle to another group (none: out of any); when on, the others there go off.
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void Register(ToggleGroup* value, bool notify);
  void ShowGraphic();

  ToggleGroup* registeredGroup_ = nullptr;
};

class ToggleGroup final : public Behaviour {
 public:
  bool allowSwitchOff = false;  // whether every toggle of the group may be off

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the other toggles off after `toggle` went on.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

 protected:
  // Without allowSwitchOff one toggle is on once the group starts: the first one on (others go
  // off), or the first toggle.
  void Start() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
