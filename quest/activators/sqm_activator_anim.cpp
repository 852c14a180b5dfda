/*
 * Picks the animator's integer parameter from a list of conditional states. Init subscribes to the
 * quest's notices, each of which carries a key and ends in RefreshStatesUsing, while RefreshSelf
 * evaluates the whole list. States are handled in list order and each writes for itself, so a
 * later match overwrites an earlier one.
 */
#include "quest/activators/sqm_activator_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "quest/activators/detail/activator_subscription.h"
#include "quest/activators/detail/check_pairs.h"
#include "quest/activators/sqm_activator_gm.h"

// Shares the lookup with SqmActivatorGm, so both kinds of activator read a pair alike.
std::optional<std::string> SqmActivatorAnim::AnimStateInfo::GetProgressValue(const CheckStateLogicPair& p) {
  return SqmActivatorGm::GetProgressValue_(p);
}

bool SqmActivatorAnim::AnimStateInfo::CalcLogicResult() {
  using activator_detail::Join;
  const auto valueOf = [this](const CheckStateLogicPair& p) { return GetProgressValue(p); };
  switch (operation) {
    case OperationMode::And: return activator_detail::PairsHold(paramPairs, Join::All, valueOf);
    case OperationMode::Or: return activator_detail::PairsHold(paramPairs, Join::Any, valueOf);
  }
  return false;
}

// The key set is built from paramPairs at the first call and kept, so pairs changed after that are
// not noticed here.
bool SqmActivatorAnim::AnimStateInfo::UsesKey(const std::string& key) {
  if (!paramPairsDict) {
    paramPairsDict.emplace();
    for (const CheckStateLogicPair& p : paramPairs) paramPairsDict->insert(p.stateKey);
  }
  return paramPairsDict->contains(key);
}

void SqmActivatorAnim::AnimStateInfo::RefreshSelf(SqmActivatorAnim& actAnim) {
  // Leaves when the condition, after any inversion, does not hold: false with AsIs, or true with
  // InverseOperationResult. The parameter then keeps its value, as there is no default to fall
  // back to.
  if (CalcLogicResult() == (logicMode == LogicMode::InverseOperationResult)) return;
  engine::Animator* animator = actAnim.anim.get();
  if (!animator) {
    engine::Debug::LogError("SqmActivatorAnim: no animator set on " + actAnim.gameObject().path(), &actAnim);
    return;
  }
  if (animator->GetInteger(actAnim.stateName) != stateVal) animator->SetInteger(actAnim.stateName, stateVal);
}

void SqmActivatorAnim::Init() { activator_detail::Subscribe(*this, subscription_); }

void SqmActivatorAnim::Release() { activator_detail::Unsubscribe(subscription_); }

void SqmActivatorAnim::RefreshSelf() {
  // Changes missed while inactive are caught up by OnEnable, which runs this full refresh.
  if (!gameObject().activeInHierarchy()) return;
  for (AnimStateInfo& state : states) state.RefreshSelf(*this);
}

void SqmActivatorAnim::RefreshStatesUsing(const std::string& key) {
  if (!gameObject().activeInHierarchy()) return;
  for (AnimStateInfo& state : states)
    if (state.UsesKey(key)) state.RefreshSelf(*this);
}

void SqmActivatorAnim::ReactinOnChangeState(const std::string& key) { RefreshStatesUsing(key); }

void SqmActivatorAnim::ReactionOnChangeCheckpoint(const std::string& key, bool /*val*/) { RefreshStatesUsing(key); }

void SqmActivatorAnim::ReactionOnInventoryItem(const std::string& key) { RefreshStatesUsing(key); }
