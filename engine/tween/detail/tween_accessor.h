// TweenAccessor: how a tween reads its start value and writes its current one, typed by the
// caller's getter and setter (kept by value, so a step is one virtual call). The store moves the
// small ones into its accessor pool. Shown by tween_test.cpp.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::detail {

class TweenAccessor {
 public:
  virtual ~TweenAccessor() = default;
  // Reads the start value (when the tween starts, after its delay).
  virtual void Capture() = 0;
  // Writes start + change * (offset + eased).
  virtual void Apply(float eased, float offset) = 0;
  // Moves this accessor into `cell` (kAccessorCell bytes, kAccessorAlign-aligned) and returns it
  // there; null when it does not fit, so it stays where it is.
  virtual TweenAccessor* MoveInto(void* /*cell*/) noexcept { return nullptr; }
};

// Room for a float, int or alpha accessor whose getter and setter hold a pointer each.
inline constexpr std::size_t kAccessorCell = 40;
inline constexpr std::size_t kAccessorAlign = 8;

template <class Self>
class PooledAccessor : public TweenAccessor {
 public:
  TweenAccessor* MoveInto(void* cell) noexcept final {
    if constexpr (sizeof(Self) <= kAccessorCell && alignof(Self) <= kAccessorAlign &&
                  std::is_nothrow_move_constructible_v<Self>)
      return ::new (cell) Self(std::move(static_cast<Self&>(*this)));
    else
      return nullptr;
  }
};

// The change and mix of each tweened value type; ints tween as floats and round.
template <class T>
struct TweenMath {
  static T Change(T from, T to) { return to - from; }
  static T Mix(T from, T change, float x) { return from + change * x; }
};
template <>
struct TweenMath<int> {
  static float Change(float from, float to) { return to - from; }
  static int Mix(float from, float change, float x) { return Mathf::RoundToInt(from + change * x); }
};

template <class T>
using TweenStorage = std::conditional_t<std::is_same_v<T, int>, float, T>;

template <class T, class Get, class Set>
class ValueAccessor final : public PooledAccessor<ValueAccessor<T, Get, Set>> {
 public:
  ValueAccessor(Get get, Set set, T end) : get_(std::move(get)), set_(std::move(set)), end_(static_cast<TweenStorage<T>>(end)) {}
  void Capture() override {
    start_ = static_cast<TweenStorage<T>>(get_());
    change_ = TweenMath<T>::Change(start_, end_);
  }
  void Apply(float eased, float offset) override { set_(TweenMath<T>::Mix(start_, change_, offset + eased)); }

 private:
  Get get_;
  Set set_;
  TweenStorage<T> end_, start_{}, change_{};
};

// Euler angles in degrees, each axis the short way round.
template <class Get, class Set>
class EulerAccessor final : public PooledAccessor<EulerAccessor<Get, Set>> {
 public:
  EulerAccessor(Get get, Set set, Vector3 end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Capture() override {
    start_ = get_();
    change_ = {Mathf::DeltaAngle(start_.x, end_.x), Mathf::DeltaAngle(start_.y, end_.y),
               Mathf::DeltaAngle(start_.z, end_.z)};
  }
  void Apply(float eased, float offset) override { set_(start_ + change_ * (offset + eased)); }

 private:
  Get get_;
  Set set_;
  Vector3 end_, start_, change_;
};

// The alpha of a colour; the other channels are read back at every step.
template <class Get, class Set>
class AlphaAccessor final : public PooledAccessor<AlphaAccessor<Get, Set>> {
 public:
  AlphaAccessor(Get get, Set set, float end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Capture() override {
    start_ = get_().a;
    change_ = end_ - start_;
  }
  void Apply(float eased, float offset) override {
    Color c = get_();
    c.a = start_ + change_ * (offset + eased);
    set_(c);
  }

 private:
  Get get_;
  Set set_;
  float end_, start_ = 0, change_ = 0;
};

}  // namespace engine::detail
