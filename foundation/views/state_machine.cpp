/*
 * Keeps states by id and moves between them, either on request or when a link test holds during
 * Update. Every switch goes through the pointer form of SwitchStateTo, so exit and enter callbacks
 * run in one fixed order. Both states must be added before a link can join them.
 */
#include "foundation/views/state_machine.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include <fmt/format.h>

bool StateMachine::State::VerifyLinksConditions(std::string& id) {
  for (const Link& link : links)
    if (link.verifyDelegate && link.verifyDelegate()) {
      id = link.id;
      return true;
    }
  id.clear();
  return false;
}

void StateMachine::AddState(std::shared_ptr<State> state) {
  if (states.contains(state->id))
    throw std::invalid_argument("An item with the same key has already been added. Key: " + state->id);
  // Copied first, because the state is moved away in the same call that needs its id.
  const std::string id = state->id;
  states.emplace(id, std::move(state));
}

void StateMachine::AddLink(const std::string& fromStateId, const std::string& toStateId, CheckLinkFunc checkFunc) {
  auto from = states.find(fromStateId);
  const bool hasFrom = from != states.end();
  const bool hasTo = states.contains(toStateId);
  if (hasFrom && hasTo) {
    from->second->AddLink(toStateId, std::move(checkFunc));
    return;
  }
  engine::Debug::LogError("Cant create link for states '" + fromStateId + "'(" + (hasFrom ? "True" : "False") +
                          ")-'" + toStateId + "'(" + (hasTo ? "True" : "False") + ")");
}

StateMachine::State* StateMachine::GetStateById(const std::string& id) {
  auto it = states.find(id);
  if (it != states.end()) return it->second.get();
  engine::Debug::LogWarning(logName + " SateMahine cant find state with id '" + id + "'");
  return nullptr;
}

void StateMachine::SwitchStateTo(const std::string& nextStateId) {
  State* next = GetStateById(nextStateId);
  // An unknown id leaves the current state running, without calling its OnExit.
  if (!next) {
    engine::Debug::LogWarning("Can't find state with id '" + nextStateId + "'");
    return;
  }
  SwitchStateTo(next);
}

void StateMachine::SwitchStateTo(State* next) {
  if (isLoggingEnabled)
    engine::Debug::Log(logName + " switch state '" + (current ? current->id : "null") + "' -- '" +
                       (next ? next->id : "null") + "'  time:" + fmt::format("{}", engine::Time::time()));
  // During OnExit current is still the old state, and during OnEnter it is already the new one. A
  // null next leaves the machine idle, and Update then does nothing.
  if (current && current->OnExit) current->OnExit();
  current = next;
  if (next && next->OnEnter) next->OnEnter();
}

void StateMachine::Update() {
  if (!current) return;
  if (current->Update) current->Update();
  // The callback may itself have switched states. A null state ends the update here; otherwise the
  // links tested next are those of the new state.
  if (!current) return;
  std::string id;
  if (current->VerifyLinksConditions(id))
    if (State* next = GetStateById(id)) SwitchStateTo(next);
}
