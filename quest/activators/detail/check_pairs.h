// PairsHold: the one evaluation of an activator's check pairs: all of them hold (All) or any
// (Any), each read through valueOf and tested in list order, stopping at the first pair that
// decides, so later pairs are neither read nor reported. An empty list holds for All only.
// Shown by ../tests/check_pairs_test.cpp.
#pragma once

#include <algorithm>
#include <vector>

#include "quest/checkpoints/check_state_pair.h"

namespace activator_detail {

enum class Join { All, Any };

template <class ValueOf>
bool PairsHold(const std::vector<CheckStateLogicPair>& pairs, Join join, ValueOf&& valueOf) {
  const auto holds = [&valueOf](const CheckStateLogicPair& p) { return p.CalcResultByValue(valueOf(p)); };
  return join == Join::All ? std::all_of(pairs.begin(), pairs.end(), holds)
                           : std::any_of(pairs.begin(), pairs.end(), holds);
}

}  // namespace activator_detail
