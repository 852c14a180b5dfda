// IActivator: a scene component that follows quest state. At every scene load the checkpoint
// manager calls Init and then RefreshSelf on each implementer of the active scene, inactive
// ones included; Release undoes Init. Shown by
// quest/checkpoints/tests/checkpoint_manager_test.cpp.
#pragma once

class IActivator {
 public:
  virtual ~IActivator() = default;
  virtual void Init() = 0;
  virtual void Release() = 0;
  virtual void RefreshSelf() = 0;
};
