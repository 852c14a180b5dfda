// SqmActivatorGm shows or hides its own object by a condition over check-states, checkpoints
// and held items (one pair, or pairs joined by And / Or, optionally inverted); SqmActivator
// fires event fields instead. Both refresh at every scene load and whenever a state their
// condition names is written; Init subscribes once however often it runs.
// Shown by tests/activators_test.cpp.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/reflect/event.h"
#include "quest/activators/detail/subscription.h"
#include "quest/checkpoints/sqm_mono_behaviour.h"
#include "quest/checkpoints/check_state_pair.h"
#include "services/general/iactivator.h"

class SqmActivatorGm : public SqmMonoBehaviour, public IActivator {
 public:
  enum class OperationMode { OneLogicOperation = 0, And = 1, Or = 2 };
  enum class LogicMode { AsIs = 0, InverseOperationResult = 1 };
  enum class ActivationMode { EnableWhenTrue__DisableWhenFalse = 0, DisableWhenTrue__EnableWhenFalse = 1 };

  OperationMode operation = OperationMode::OneLogicOperation;
  CheckStateLogicPair logicPair;               // the condition of OneLogicOperation
  std::vector<CheckStateLogicPair> paramPairs;  // the conditions of And and Or
  LogicMode logicMode = LogicMode::AsIs;
  ActivationMode actionMode = ActivationMode::EnableWhenTrue__DisableWhenFalse;

  void Init() override;
  void Release() override;
  void RefreshSelf() override;
  virtual std::optional<std::string> GetProgressValue(const CheckStateLogicPair& p);
  virtual void ReactinOnChangeState(const std::string& key);
  virtual void ReactionOnChangeCheckpoint(const std::string& key, bool val);
  virtual void ReactionOnInventoryItem(const std::string& key);

  bool CalcLogicResult();
  bool IsKeyUsedHere(const std::string& key);
  // Logs "CalcLogicResult True" or "... False".
  void Test();

  // The state a pair names as text: "True"/"False" for checkpoints and items, the check-state's
  // text, or none (a missing check-state, an unknown kind).
  static std::optional<std::string> GetProgressValue_(const CheckStateLogicPair& p,
                                                      const engine::Object* logErrorObj = nullptr);

 protected:
  void OnDestroy() override { Release(); }

 private:
  std::optional<std::set<std::string, std::less<>>> paramPairsDict;  // stateKeys of paramPairs, built once
  activator_detail::Subscription subscription_;  // where Init subscribed
};

class SqmActivator final : public SqmActivatorGm {
 public:
  enum class RefreshType { Defalut = 0, Manual = 1 };

  RefreshType refreshType = RefreshType::Defalut;
  bool onlyIfActiveInHierarchy = false;
  engine::Event<bool> Activate;
  engine::Event<> OnActivate;
  engine::Event<> OnDeactivate;

  // Nothing when Manual; otherwise Refresh.
  void RefreshSelf() override;
  // Fires Activate(result) and OnActivate or OnDeactivate; the own object is left as it is.
  void Refresh();
};
