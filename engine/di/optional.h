// Optional<I>: a Construct parameter that receives the bound service or stays empty when
// nothing is bound as I (required dependencies are plain std::shared_ptr<I>).
// Shown by di_container_test.cpp (ContainerTest.OptionalIsEmptyOrPresent).
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class I>
class Optional {
 public:
  Optional() = default;
  explicit Optional(std::shared_ptr<I> value) : value_(std::move(value)) {}

  bool hasValue() const { return value_ != nullptr; }
  explicit operator bool() const { return hasValue(); }
  // The service, or nullptr when none was bound.
  const std::shared_ptr<I>& get() const { return value_; }

 private:
  std::shared_ptr<I> value_;
};

}  // namespace engine
