/*
 * Evaluates a condition over quest progress and applies the outcome, either to the object's active
 * flag or, in SqmActivator, to events. A notice passes its key through IsKeyUsedHere and, if the
 * condition names it, calls the virtual RefreshSelf, so the derived class inherits the filtering
 * and changes only the effect. Values travel as text from GetProgressValue to the pair, which does
 * the comparing.
 */
#include "quest/activators/sqm_activator_gm.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/progress/utils.h"
#include "quest/activators/detail/activator_subscription.h"
#include "quest/activators/detail/check_pairs.h"

namespace {

// The capitalised words are what a pair's comparison receives for checkpoints and items, so their
// spelling matters.
std::string Text(bool value) { return value ? "True" : "False"; }

}  // namespace

// Without a quest or manager, checkpoints and items read as "False", while a check-state gives no
// value at all.
std::optional<std::string> SqmActivatorGm::GetProgressValue_(const CheckStateLogicPair& p,
                                                             const engine::Object* logErrorObj) {
  SimpleQuest* quest = SimpleQuest::Instance();
  CheckpointManager* checkpoints = quest ? quest->Checkpoints() : nullptr;
  switch (p.valueType) {
    case ValType::LocalSceneCheckpointState:
      return checkpoints ? checkpoints->GetLocalSceneCheckstate(p.stateKey, logErrorObj) : std::nullopt;
    case ValType::LocalSceneCheckpoint: return Text(checkpoints && checkpoints->GetLocalSceneCheckPoint(p.stateKey));
    case ValType::GlobalCheckpoint: return Text(checkpoints && checkpoints->GetGlobalCheckPoint(p.stateKey));
    case ValType::InventoryItem: return Text(quest && quest->Inventory() && quest->Inventory()->PlayerHasItem(p.stateKey));
  }
  return std::nullopt;
}

std::optional<std::string> SqmActivatorGm::GetProgressValue(const CheckStateLogicPair& p) {
  return GetProgressValue_(p, this);
}

bool SqmActivatorGm::CalcLogicResult() {
  using activator_detail::Join;
  const auto valueOf = [this](const CheckStateLogicPair& p) { return GetProgressValue(p); };
  switch (operation) {
    case OperationMode::OneLogicOperation: return logicPair.CalcResultByValue(GetProgressValue(logicPair));
    case OperationMode::And: return activator_detail::PairsHold(paramPairs, Join::All, valueOf);
    case OperationMode::Or: return activator_detail::PairsHold(paramPairs, Join::Any, valueOf);
  }
  return false;
}

// Only the fields the current operation evaluates count: logicPair for a single operation,
// otherwise paramPairs, whose keys are cached at the first call and not rebuilt.
bool SqmActivatorGm::IsKeyUsedHere(const std::string& key) {
  if (operation == OperationMode::OneLogicOperation) return logicPair.stateKey == key;
  if (!paramPairsDict) {
    paramPairsDict.emplace();
    for (const CheckStateLogicPair& p : paramPairs) paramPairsDict->insert(p.stateKey);
  }
  return paramPairsDict->contains(key);
}

void SqmActivatorGm::Test() { engine::Debug::Log("CalcLogicResult " + Text(CalcLogicResult()), this); }

void SqmActivatorGm::Init() { activator_detail::Subscribe(*this, subscription_); }

// Also runs from OnDestroy. The handlers hold a bare pointer to this object, so they must be gone
// before it is.
void SqmActivatorGm::Release() { activator_detail::Unsubscribe(subscription_); }

void SqmActivatorGm::RefreshSelf() {
  // Each != flips the result when its mode is set, so both together cancel out: true becomes false
  // by InverseOperationResult, then true again by DisableWhenTrue__EnableWhenFalse.
  const bool active = (CalcLogicResult() != (logicMode == LogicMode::InverseOperationResult)) !=
                      (actionMode == ActivationMode::DisableWhenTrue__EnableWhenFalse);
  // Hiding the object does not end its subscription, so a later notice can show it again.
  Custom::Utils::ControllActive(&gameObject(), active);
}

void SqmActivatorGm::ReactinOnChangeState(const std::string& key) {
  if (IsKeyUsedHere(key)) RefreshSelf();
}

void SqmActivatorGm::ReactionOnChangeCheckpoint(const std::string& key, bool /*val*/) {
  if (IsKeyUsedHere(key)) RefreshSelf();
}

void SqmActivatorGm::ReactionOnInventoryItem(const std::string& key) {
  if (IsKeyUsedHere(key)) RefreshSelf();
}

// Blocks the automatic refreshes of a Manual activator; a direct call to Refresh still fires.
void SqmActivator::RefreshSelf() {
  if (refreshType == RefreshType::Manual) return;
  Refresh();
}

void SqmActivator::Refresh() {
  if (onlyIfActiveInHierarchy && !gameObject().activeInHierarchy()) return;
  const bool result = (CalcLogicResult() != (actionMode == ActivationMode::DisableWhenTrue__EnableWhenFalse)) !=
                      (logicMode == LogicMode::InverseOperationResult);
  // No earlier result is kept, so the events fire at every refresh, even if the outcome is
  // unchanged. Listeners of Activate run before those of OnActivate or OnDeactivate.
  Activate.Invoke(result);
  if (result)
    OnActivate.Invoke();
  else
    OnDeactivate.Invoke();
}
