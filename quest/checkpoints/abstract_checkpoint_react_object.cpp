/*
 * Turns a checkpoint's value into a reaction on the object: switching it on or off, or invoking an
 * event. Init subscribes through OnInit and then usually runs Check, which reads the current
 * value; later changes arrive in CheckpointChanged. Both roads end in the virtual React, and
 * Release ends the subscription.
 */
#include "quest/checkpoints/abstract_checkpoint_react_object.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/progress/utils.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"

CheckpointManager* AbstractCheckpointReactObject::Checkpoints() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Checkpoints() : nullptr;
}

// The handler holds only this object's address, small enough to live inside its node.
void AbstractCheckpointReactObject::Subscribe(CheckpointManager& manager, ChangeEvent CheckpointManager::*event) {
  subscribedTo_ = &manager;
  // The token is kept because it is what Unsubscribe needs to remove this handler.
  token_ = (manager.*event).Add([this](const std::string& changedKey, bool changedValue) {
    CheckpointChanged(changedKey, changedValue);
  });
}

// Only the manager subscribed to is asked: a react object never creates a quest root.
void AbstractCheckpointReactObject::Unsubscribe(ChangeEvent CheckpointManager::*event) {
  // The exchange zeroes the token, so a repeated release doesn't pass the old one again.
  if (CheckpointManager* manager = subscribedTo_.get()) (manager->*event).Remove(std::exchange(token_, 0));
}

void AbstractCheckpointReactObject::Init() {
  // A second call must not subscribe again, or each change would be handled twice.
  if (isInit) return;
  OnInit();
  // Objects that follow changes only skip this first check and keep their state from the scene
  // until their key is written.
  if (whenCheck != CheckpointCheckTime::OnCheckpointValueChanged) Check();
  isInit = true;
}

void AbstractCheckpointReactObject::CheckpointChanged(const std::string& changedKey, bool changedValue) {
  // The event is raised for all keys, so others are filtered out here. Objects that check at
  // initialisation only stay subscribed but ignore what arrives.
  if (whenCheck == CheckpointCheckTime::OnInitialization || changedKey != key) return;
  React(changedValue);
}

void AbstractCheckpointReactObject::React(bool v) {
  engine::GameObject* object = &gameObject();
  // The first and fourth kinds set the object both ways. The Only kinds act on one value and leave
  // the object as it is on the other: OnlyEnableWhenTrue with false changes nothing.
  switch (reaction) {
    case CheckpointReactType::EnableWhenTrueDisableWhenFalse: Custom::Utils::ControllActive(object, v); break;
    case CheckpointReactType::OnlyEnableWhenTrue:
      if (v) Custom::Utils::ControllActive(object, true);
      break;
    case CheckpointReactType::OnlyDisableWhenFalse:
      if (!v) Custom::Utils::ControllActive(object, false);
      break;
    case CheckpointReactType::DisableWhenTrueEnableWhenFalse: Custom::Utils::ControllActive(object, !v); break;
    case CheckpointReactType::OnlyDisableWhenTrue:
      if (v) Custom::Utils::ControllActive(object, false);
      break;
    case CheckpointReactType::OnlyEnableWhenFalse:
      if (!v) Custom::Utils::ControllActive(object, true);
      break;
  }
  if (object->name() == "CheckGO") engine::Debug::Log(std::string("CheckReact = ") + (v ? "True" : "False"), this);
}

void GlobalCheckpointReactObject::OnInit() {
  if (CheckpointManager* manager = Checkpoints()) Subscribe(*manager, &CheckpointManager::OnGlobalCheckpointChanged);
}

void GlobalCheckpointReactObject::Release() { Unsubscribe(&CheckpointManager::OnGlobalCheckpointChanged); }

void GlobalCheckpointReactObject::Check() {
  CheckpointManager* manager = Checkpoints();
  // Without a manager the checkpoint counts as false, so DisableWhenTrueEnableWhenFalse would then
  // enable the object.
  React(manager && manager->GetGlobalCheckPoint(key));
}

void LocalSceneCheckpointReactObject::OnInit() {
  if (CheckpointManager* manager = Checkpoints())
    Subscribe(*manager, &CheckpointManager::OnLocalSceneCheckpointChanged);
}

void LocalSceneCheckpointReactObject::Release() { Unsubscribe(&CheckpointManager::OnLocalSceneCheckpointChanged); }

void LocalSceneCheckpointReactObject::Check() {
  CheckpointManager* manager = Checkpoints();
  React(manager && manager->GetLocalSceneCheckPoint(key));
}

void LocalSceneCheckpointReactCustom::React(bool /*v*/) {
  CheckpointManager* manager = Checkpoints();
  // The value is read from the manager again and the argument is ignored, so the call depends on
  // what is stored at this moment. With false stored, CallWhenFalse and CallWhenTrueOrFalse invoke
  // the event and CallWhenTrue doesn't.
  const bool c = manager && manager->GetLocalSceneCheckPoint(key);
  if ((genReaction == GenRactionType::CallWhenFalse && !c) || (genReaction == GenRactionType::CallWhenTrue && c) ||
      genReaction == GenRactionType::CallWhenTrueOrFalse)
    genReactionCall.Invoke();
}
