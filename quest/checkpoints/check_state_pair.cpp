/*
 * Decides a logic pair by taking exact equality first, so a missing value is already unequal when
 * isNot turns the answer round.
 */
#include "quest/checkpoints/check_state_pair.h"

#include "engine/core/log.h"

bool CheckStateLogicPair::CalcResultByValue(const std::optional<std::string>& val) const {
  const bool equal = val.has_value() && *val == stateVal;
  switch (eqMode) {
    case EqMode::isEq: return equal;
    case EqMode::isNot: return !equal;
  }
  engine::Debug::LogError("Argument is incompartible to CalcResultByValue()");
  return false;
}
