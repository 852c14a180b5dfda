// SyncMulticast<Args...>: a Multicast that one thread may raise while others add and remove
// handlers (an SDK's notices come on the SDK's threads). A raise calls, outside the lock, the
// handlers live when it began; a handler removed on another thread during that raise may still
// be called by it once. Shown by sync_multicast_test.cpp.
#pragma once

#include <cstddef>
#include <mutex>
#include <utility>

#include "engine/core/multicast.h"

namespace engine {

template <class... Args>
class SyncMulticast {
 public:
  using Handler = typename Multicast<Args...>::Handler;
  using Token = typename Multicast<Args...>::Token;

  SyncMulticast() = default;
  SyncMulticast(const SyncMulticast&) = delete;
  SyncMulticast& operator=(const SyncMulticast&) = delete;

  Token Add(Handler fn) {
    std::lock_guard lock(mutex_);
    return handlers_.Add(std::move(fn));
  }
  bool Remove(Token token) {
    std::lock_guard lock(mutex_);
    return handlers_.Remove(token);
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.Clear();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.Count();
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) const {
    Multicast<Args...> live;
    {
      std::lock_guard lock(mutex_);
      live = handlers_;
    }
    live.Invoke(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  mutable std::mutex mutex_;
  Multicast<Args...> handlers_;
};

}  // namespace engine
