// SqmActivatorAnim sets an integer animator parameter to the value of each state whose
// condition holds (the last such state in the list wins), at every scene load, when enabled,
// and for the states naming a key whenever that key is written; nothing while its object is
// inactive. Shown by tests/activators_test.cpp.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "quest/activators/detail/subscription.h"
#include "quest/checkpoints/sqm_mono_behaviour.h"
#include "quest/checkpoints/check_state_pair.h"
#include "services/general/iactivator.h"

class SqmActivatorAnim final : public SqmMonoBehaviour, public IActivator {
 public:
  enum class OperationMode { And = 0, Or = 1 };
  enum class LogicMode { AsIs = 0, InverseOperationResult = 1 };
  enum class ActivationMode { EnableWhenTrue__DisableWhenFalse = 0, DisableWhenTrue__EnableWhenFalse = 1 };

  struct AnimStateInfo {
    int stateVal = 0;  // the parameter value of this state
    OperationMode operation = OperationMode::And;
    std::vector<CheckStateLogicPair> paramPairs;
    LogicMode logicMode = LogicMode::AsIs;

    virtual ~AnimStateInfo() = default;
    virtual std::optional<std::string> GetProgressValue(const CheckStateLogicPair& p);
    virtual void RefreshSelf(SqmActivatorAnim& actAnim);
    bool CalcLogicResult();
    bool UsesKey(const std::string& key);

   private:
    std::optional<std::set<std::string, std::less<>>> paramPairsDict;  // built once
  };

  engine::Ref<engine::Animator> anim;
  std::string stateName;  // the animator's integer parameter
  std::vector<AnimStateInfo> states;

  void Init() override;
  void Release() override;
  void RefreshSelf() override;
  virtual void ReactinOnChangeState(const std::string& key);
  virtual void ReactionOnChangeCheckpoint(const std::string& key, bool val);
  virtual void ReactionOnInventoryItem(const std::string& key);

 protected:
  void OnEnable() override { RefreshSelf(); }
  void OnDestroy() override { Release(); }

 private:
  void RefreshStatesUsing(const std::string& key);

  activator_detail::Subscription subscription_;  // where Init subscribed
};
