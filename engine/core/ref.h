// Ref<T>: a weak handle to an engine object. It tests false (and compares equal to nullptr) once
// the target is destroyed; a destroyed object scheduled at end of frame is alive until then.
// Dereferencing a dead handle throws DeadHandleError, which the engine logs at the hook that
// made the call. Shown by ref_test.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class DeadHandleError : public std::logic_error {
 public:
  DeadHandleError() : std::logic_error("the object of this handle has been destroyed") {}
};

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  Ref(T* p) : ptr_(p) {   // NOLINT: implicit like a pointer
    if (p) life_ = AsObject(p)->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}  // NOLINT

  // The target, or nullptr once it is destroyed.
  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  // The raw address even after death: only for identity comparisons.
  const T* address() const { return ptr_; }

  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  template <class U>
  friend class Ref;

  template <class U>
  static const Object* AsObject(U* p) {
    if constexpr (std::is_base_of_v<Object, U>)
      return static_cast<const Object*>(p);
    else
      return dynamic_cast<const Object*>(p);
  }
  T& Checked() const {
    T* p = get();
    if (!p) throw DeadHandleError();
    return *p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<detail::LifeToken> life_;
};

// dynamic_cast between handles; none when the target is dead or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
