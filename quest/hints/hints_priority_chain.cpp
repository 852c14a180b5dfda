/*
 * Turns the order of the hint groups into priorities and rotates that order as hints are given.
 * Initialize subscribes to the hints and sets the first priorities; each later callback moves the
 * called hint's group to the end, renumbers every group and asks the hint system to reorder.
 * Release walks the groups as they stand at that moment to drop the subscriptions.
 */
#include "quest/hints/hints_priority_chain.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "quest/hints/hint.h"
#include "quest/hints/hint_system.h"

void HintsPriorityChain::Initialize() {
  if (initialized) return;
  for (Group& group : hintsGroups)
    for (const engine::Ref<Hint>& hint : group.hints)
      if (hint) hint->onHintCalled.Add(this, &HintsPriorityChain::OnHintCalled);
  // Set before the call below: UpdatePriorities calls Initialize while this is false, so the
  // reverse order would recurse without end.
  initialized = true;
  UpdatePriorities();
  engine::Debug::Log("Priority chain initialized - " + gameObject().name() + "\n" + GroupsToString(), &gameObject());
}

void HintsPriorityChain::UpdatePriorities() {
  if (!initialized) Initialize();
  const int n = static_cast<int>(hintsGroups.size());
  // Counts up from the last group. With three groups, lowestPriority 10 and priorityStep 5, the
  // last gets 10, the middle one 15 and the first 20. Hints in one group share a number.
  for (int i = 0; i < n; ++i)
    for (const engine::Ref<Hint>& hint : hintsGroups[n - 1 - i].hints)
      if (hint) hint->SetPriorityWithoutNotify(lowestPriority + i * priorityStep);
  HintSystem::inst().UpdateHintsOrder();
}

void HintsPriorityChain::OnHintCalled(Hint* hint) {
  auto holds = [hint](const Group& g) {
    return std::any_of(g.hints.begin(), g.hints.end(), [hint](const engine::Ref<Hint>& h) { return h == hint; });
  };
  auto found = std::find_if(hintsGroups.begin(), hintsGroups.end(), holds);
  if (found == hintsGroups.end()) {
    engine::Debug::LogError("Called hint is not in the list!", &gameObject());
    return;
  }
  // Groups A, B, C become B, C, A after a hint of A. The group is moved out first because erase
  // invalidates the iterator. A group already at the end stays there.
  if (found + 1 != hintsGroups.end()) {
    Group used = std::move(*found);
    hintsGroups.erase(found);
    hintsGroups.push_back(std::move(used));
  }
  UpdatePriorities();
  engine::Debug::Log("Hints were reordered in chain - " + gameObject().name() + "\n" + GroupsToString(), &gameObject());
}

void HintsPriorityChain::Release() {
  if (!initialized) return;
  for (Group& group : hintsGroups)
    for (const engine::Ref<Hint>& hint : group.hints)
      if (hint) hint->onHintCalled.Remove(this, &HintsPriorityChain::OnHintCalled);
  initialized = false;
}

std::string HintsPriorityChain::GroupsToString() const {
  auto hintText = [](const engine::Ref<Hint>& hint) -> std::string {
    if (!hint) return "None";
    const std::string objectName = hint->gameObject().name();
    return objectName == hint->id ? hint->id : objectName + "-" + hint->id;
  };
  std::string text;
  for (std::size_t g = 0; g < hintsGroups.size(); ++g) {
    if (g > 0) text += " -> ";
    const std::vector<engine::Ref<Hint>>& hints = hintsGroups[g].hints;
    // A lone hint is written bare and several go in braces, as in "a -> {b, c}". An empty group
    // adds only its arrow.
    if (hints.size() == 1) {
      text += hintText(hints.front());
    } else if (hints.size() > 1) {
      text += "{";
      for (std::size_t i = 0; i < hints.size(); ++i) text += (i > 0 ? ", " : "") + hintText(hints[i]);
      text += "}";
    }
  }
  return text;
}
