// Checkpoint react objects: scene components that show or hide their own object (or fire an
// event field) by one checkpoint, at scene initialisation and at every write of it. Init runs
// once in the object's life; the change handler stays subscribed while the object is hidden and
// is removed at Release, at destruction, or when the checkpoint manager drops all handlers at
// the scene's unload. Shown by tests/react_objects_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"

class CheckpointManager;

enum class CheckpointReactType {
  EnableWhenTrueDisableWhenFalse = 0,
  OnlyEnableWhenTrue = 1,
  OnlyDisableWhenFalse = 2,
  DisableWhenTrueEnableWhenFalse = 3,
  OnlyDisableWhenTrue = 4,
  OnlyEnableWhenFalse = 5,
};

enum class CheckpointCheckTime { OnInitialization = 0, OnCheckpointValueChanged = 1, Both = 2 };

enum class GenRactionType { CallWhenFalse = 0, CallWhenTrue = 1, CallWhenTrueOrFalse = 2 };

class AbstractCheckpointReactObject : public engine::Behaviour {
 public:
  using ChangeEvent = engine::Multicast<const std::string&, bool>;

  bool isInit = false;  // set by the first Init
  std::string key;      // the checkpoint watched
  CheckpointReactType reaction = CheckpointReactType::EnableWhenTrueDisableWhenFalse;
  CheckpointCheckTime whenCheck = CheckpointCheckTime::Both;

  virtual void Init();
  virtual void Release() = 0;

 protected:
  virtual void CheckpointChanged(const std::string& changedKey, bool changedValue);
  virtual void React(bool v);
  virtual void Check() = 0;
  virtual void OnInit() = 0;

  void OnDestroy() override { Release(); }

  // The quest root's checkpoint manager, or none while the app quits.
  static CheckpointManager* Checkpoints();
  void Subscribe(CheckpointManager& manager, ChangeEvent CheckpointManager::*event);
  void Unsubscribe(ChangeEvent CheckpointManager::*event);

 private:
  engine::Ref<CheckpointManager> subscribedTo_;
  ChangeEvent::Token token_ = 0;
};

class GlobalCheckpointReactObject final : public AbstractCheckpointReactObject {
 public:
  void Release() override;

 protected:
  void Check() override;
  void OnInit() override;
};

class LocalSceneCheckpointReactObject : public AbstractCheckpointReactObject {
 public:
  void Release() override;

 protected:
  void Check() override;
  void OnInit() override;
};

// Fires genReactionCall by genReaction over the checkpoint read again; `reaction` is unused.
class LocalSceneCheckpointReactCustom final : public LocalSceneCheckpointReactObject {
 public:
  GenRactionType genReaction = GenRactionType::CallWhenFalse;
  engine::Event<> genReactionCall;

 protected:
  void React(bool v) override;
};
