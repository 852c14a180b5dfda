// HintsPriorityChain: turns an ordered list of hint groups into priorities, the first group
// highest (lowestPriority + (n - 1) * priorityStep) and the last lowestPriority; the group whose
// hint was given last moves to the end. Initialises itself at creation and lets go of its hints'
// callbacks at destruction. Shown by tests/hints_priority_chain_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class Hint;

class HintsPriorityChain final : public engine::Behaviour {
 public:
  struct Group {
    std::vector<engine::Ref<Hint>> hints;
  };

  int lowestPriority = 0;  // priority of the last group
  int priorityStep = 1;    // difference between neighbouring groups
  std::vector<Group> hintsGroups{Group{}, Group{}};  // the first group is the most important
  bool initialized = false;

  void Initialize();
  void UpdatePriorities();
  void OnHintCalled(Hint* hint);
  void Release();
  std::string GroupsToString() const;

 protected:
  void Awake() override { Initialize(); }
  void OnDestroy() override { Release(); }
};
