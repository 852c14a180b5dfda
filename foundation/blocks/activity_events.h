// Activity relays: OnActivationGm raises onEnable / onDisable at every enable and disable,
// OnEnableEvent raises EventOnEnable at every enable; GOActivityChanger mirrors a source
// object's activation onto its target through an OnActivationGm it adds to the source.
// Shown by tests/activity_events_test.cpp.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"

class OnActivationGm : public engine::Behaviour {
 public:
  engine::Event<> onEnable;
  engine::Event<> onDisable;

 protected:
  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisable.Invoke(); }
};

class OnEnableEvent : public engine::Behaviour {
 public:
  engine::Event<> EventOnEnable;

 protected:
  void OnEnable() override { EventOnEnable.Invoke(); }
};

class GOActivityChanger : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> activityStateTarget;  // none: its own object
  engine::Ref<engine::GameObject> activityStateSource;  // none: no mirroring
  engine::Event<> onActivityChanged;                    // after every real change of the target

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::GameObject& Target();
  void SetTarget(bool active);
  void Change(bool active);
  engine::Routine SyncNextFrame();

  engine::Ref<OnActivationGm> attached_;
  std::optional<engine::Event<>::Token> enableToken_;
  std::optional<engine::Event<>::Token> disableToken_;
};
