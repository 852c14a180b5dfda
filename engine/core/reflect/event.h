// Event<Args...>: an event field of a component. It holds the calls bound in scene data
// (target + operation + fixed or dynamic argument) and, apart, listeners added by code.
// Invoke runs the scene-bound calls, then the code listeners, each over a snapshot taken when
// the call starts; calls whose target is gone are skipped. Shown by event_test.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/multicast.h"
#include "engine/core/reflect/arg_value.h"
#include "engine/core/reflect/type_info.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  OperationInfo operation;
  ArgValue argument;     // the fixed argument
  bool dynamic = false;  // pass the event's own argument instead
};

class EventBase {
 public:
  int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
  void AddPersistentCall(PersistentCall call) { calls_.push_back(std::move(call)); }
  void SetPersistentCalls(std::vector<PersistentCall> calls) { calls_ = std::move(calls); }
  // The argument kind an event passes to dynamic calls (None for parameterless events).
  virtual ArgKind dynamicKind() const = 0;

 protected:
  ~EventBase() = default;
  void InvokePersistent(const ArgValue& dynamicArgument) const;

 private:
  std::vector<PersistentCall> calls_;
};

template <class... Args>
class Event final : public EventBase {
  static_assert(sizeof...(Args) <= 1, "event fields carry at most one argument");

 public:
  using Token = typename Multicast<Args...>::Token;

  Token AddListener(std::function<void(Args...)> fn) { return listeners_.Add(std::move(fn)); }
  template <class T, class R, class... P>
  Token AddListener(T* obj, R (T::*member)(P...)) {
    return listeners_.Add(obj, member);
  }
  bool RemoveListener(Token token) { return listeners_.Remove(token); }
  template <class T, class R, class... P>
  bool RemoveListener(T* obj, R (T::*member)(P...)) {
    return listeners_.Remove(obj, member);
  }
  // Removes code listeners only; scene-bound calls stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  std::size_t listenerCount() const { return listeners_.Count(); }

  void Invoke(Args... args) const {
    const Multicast<Args...> listeners = listeners_;  // as they are now: the calls may change them
    if constexpr (sizeof...(Args) == 0)
      InvokePersistent(ArgValue{});
    else
      InvokePersistent(ToArg(args...));
    listeners.Invoke(args...);
  }

  ArgKind dynamicKind() const override {
    if constexpr (sizeof...(Args) == 0)
      return ArgKind::None;
    else
      return ArgTraits<FirstParam<Args...>>::kind;
  }

 private:
  Multicast<Args...> listeners_;
};

}  // namespace engine
