// IForcedAwakeReceiver: the one-time initialisation that ForceAwakeCaller calls on the
// components of its listed objects. Shown by persist/tests/force_awake_caller_test.cpp.
#pragma once

class IForcedAwakeReceiver {
 public:
  virtual ~IForcedAwakeReceiver() = default;
  virtual void ForcedAwake() = 0;
};
