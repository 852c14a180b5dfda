// CallGuarded: runs game code (a hook, a handler, a callback) so that no exception leaves it. A
// std::exception is logged as an exception with its own text, anything else with `unknownText`,
// both with `context`; the call returns false when it threw. Text and context may also be given
// as callables, read only once something was caught (the call may have destroyed the object).
// Depends on the log only. Shown by tests/guarded_call_test.cpp.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/fwd.h"
#include "engine/core/log.h"

namespace engine {

namespace detail {
template <class T>
decltype(auto) ReadWhenCaught(T& value) {
  if constexpr (std::is_invocable_v<T&>)
    return value();
  else
    return (value);
}
}  // namespace detail

template <class Fn, class Text, class Context = std::nullptr_t>
bool CallGuarded(Fn&& fn, Text&& unknownText, Context&& context = nullptr) {
  try {
    std::invoke(std::forward<Fn>(fn));
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(e, detail::ReadWhenCaught(context));
  } catch (...) {
    Debug::LogException(detail::ReadWhenCaught(unknownText), detail::ReadWhenCaught(context));
  }
  return false;
}

}  // namespace engine
