// Routines: C++20 coroutines stepped once per frame by the engine. Starting runs the body at
// once up to its first wait; waits resume in start order in the frame's routine pass (end-of-frame
// waits after rendering). A routine ends with its host object's deactivation or destruction, or
// when stopped; an exception ends that routine only. Shown by routine_test.cpp.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/fwd.h"

namespace engine {

namespace detail {
struct RoutineRecord;
struct RoutinePromise;
}  // namespace detail

//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   Coroutine handle = StartCoroutine(Blink());
// `co_await OtherRoutine()` runs the inner routine to its end and resumes the waiter in the same
// step. Member-function routines capture `this`; never make a routine of a capturing lambda.
// The return type of a routine body. Move-only; owns its frame until it is started or awaited.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  using Handle = std::coroutine_handle<detail::RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // `co_await inner` inside another routine.
  struct Awaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<detail::RoutinePromise> outer);
    void await_resume();
    ~Awaiter();
  };
  Awaiter operator co_await() && { return Awaiter{Release()}; }

 private:
  Handle handle_;
};

// Handle of a started routine (StartCoroutine's result); empty when the start was refused.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::weak_ptr<detail::RoutineRecord> r) : record_(std::move(r)) {}

  bool valid() const { return !record_.expired(); }
  explicit operator bool() const { return valid(); }
  bool isRunning() const;
  bool operator==(const Coroutine& o) const;

  // `co_await handle` waits until that routine ends or is stopped.
  struct Awaiter {
    std::shared_ptr<detail::RoutineRecord> other;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{record_.lock()}; }

  const std::weak_ptr<detail::RoutineRecord>& record() const { return record_; }

 private:
  std::weak_ptr<detail::RoutineRecord> record_;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, While, Other };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;                  // ScaledSeconds: Time.time target; RealSeconds: real time target
  std::int64_t issuedFrame = 0;      // frame count when the wait began
  std::uint64_t issuedEndPass = 0;   // end-of-frame pass count when the wait began
  std::function<bool()> predicate;   // Until / While
  std::shared_ptr<RoutineRecord> other;
};

struct RoutinePromise {
  RoutineRecord* record = nullptr;
  std::coroutine_handle<RoutinePromise> parent;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

// Sets the wait of the routine whose innermost frame is h.
void BeginWait(std::coroutine_handle<RoutinePromise> h, WaitState wait);

}  // namespace detail

// The wait kinds. Each is used as `co_await <Wait>`.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Scaled game time: frozen while the time scale is 0.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Unscaled time: goes on while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Resumes after rendering, at the end of the current frame.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
