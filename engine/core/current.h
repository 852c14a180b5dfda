// Current<T>(): the engine context's instance of a platform service (logger, clock, prefs, ...).
// An engine Context installs its services on construction and restores the previous ones when
// it ends; a service the context did not install is an inert stand-in. A call with no context at
// all is a programmer error: it logs an assertion (then lands on the stand-in); only the logger
// works without one (it writes to stderr).
// Shown by current_test.cpp.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/fwd.h"

namespace engine {

template <class T>
struct CurrentSlot {
  static inline T* instance = nullptr;
};

// The stand-in instance of T when no context installed one.
template <class T>
T& DefaultInstance();

namespace detail {
// Logs the assertion of a service used without an engine context.
void UsedWithoutContext(const std::type_info& service);
}  // namespace detail

template <class T>
T& Current() {
  if (T* p = CurrentSlot<T>::instance) return *p;
  if constexpr (!std::is_same_v<T, Logger>)
    if (!CurrentSlot<Context>::instance) detail::UsedWithoutContext(typeid(T));
  return DefaultInstance<T>();
}

template <class T>
bool HasCurrent() {
  return CurrentSlot<T>::instance != nullptr;
}

// Installs an instance for the lifetime of the scope and restores the previous one.
template <class T>
class CurrentScope {
 public:
  explicit CurrentScope(T* instance) : previous_(CurrentSlot<T>::instance) {
    CurrentSlot<T>::instance = instance;
  }
  ~CurrentScope() { CurrentSlot<T>::instance = previous_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  T* previous_;
};

// "ObjectName (TypeName)" for components, the name for objects; used as log context.
std::string DescribeContext(const Object& object);

}  // namespace engine
