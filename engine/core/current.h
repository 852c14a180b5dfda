// Current<T>(): the engine context's instance of a platform service (logger, clock, prefs, ...).
// An engine Context installs its services on construction and restores the previous ones when
// it ends; without a context a process-wide default is used (the logger writes to stderr).
#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace engine {

template <class T>
struct CurrentSlot {
  static inline T* instance = nullptr;
};

// The default instance of T when no context installed one.
template <class T>
T& DefaultInstance();

template <class T>
T& Current() {
  T* p = CurrentSlot<T>::instance;
  return p ? *p : DefaultInstance<T>();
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
