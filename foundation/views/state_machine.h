// StateMachine: string-keyed states with enter, update and exit callbacks and links whose tests
// switch states; the owner calls Update once per frame, which switches at most once, along the
// first link (in insertion order) whose test holds. Shown by tests/state_machine_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class StateMachine {
 public:
  using CheckLinkFunc = std::function<bool()>;

  class Link {
   public:
    Link(std::string id, CheckLinkFunc f) : id(std::move(id)), verifyDelegate(std::move(f)) {}
    std::string id;  // target state
    CheckLinkFunc verifyDelegate;
  };

  class State {
   public:
    using OnEvent = std::function<void()>;

    explicit State(std::string id) : id(std::move(id)) {}
    virtual ~State() = default;

    std::string id;
    std::vector<Link> links;
    OnEvent OnEnter;
    OnEvent Update;
    OnEvent OnExit;

    // The first link whose test is set and holds gives its target; "" and false when none.
    virtual bool VerifyLinksConditions(std::string& id);
    virtual void AddLink(Link link) { links.push_back(std::move(link)); }
    virtual void AddLink(std::string id, CheckLinkFunc func) { AddLink(Link(std::move(id), std::move(func))); }
  };

  std::string logName;
  bool isLoggingEnabled = false;
  State* current = nullptr;
  std::map<std::string, std::shared_ptr<State>> states;

  StateMachine() = default;

  // A second state of an id is a programming error (std::invalid_argument).
  void AddState(std::shared_ptr<State> state);
  void AddLink(const std::string& fromStateId, const std::string& toStateId, CheckLinkFunc checkFunc);
  State* GetStateById(const std::string& id);
  void SwitchStateTo(const std::string& nextStateId);
  // Exits the current state and enters `next`, even when they are the same.
  void SwitchStateTo(State* next);
  State* GetCurrState() const { return current; }
  void Update();
};
