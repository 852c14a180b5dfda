// ICloneable (an object that copies itself) and IClonableExtensions: Clone gives the copy as a
// T and asserts when it is not one; CloneAs gives none instead.
// Shown by extensions/tests/object_extensions_test.cpp.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/log.h"

class ICloneable {
 public:
  virtual ~ICloneable() = default;
  virtual std::unique_ptr<ICloneable> Clone() const = 0;
};

class IClonableExtensions {
 public:
  IClonableExtensions() = delete;

  template <class T>
  static std::unique_ptr<T> Clone(const ICloneable& obj) {
    std::unique_ptr<T> copy = CloneAs<T>(obj);
    ENGINE_ASSERT(copy, "IClonableExtensions::Clone: the clone is not of the asked type");
    return copy;
  }

  template <class T>
  static std::unique_ptr<T> CloneAs(const ICloneable& obj) {
    static_assert(std::has_virtual_destructor_v<T>, "the clone is deleted as a T");
    std::unique_ptr<ICloneable> copy = obj.Clone();
    T* typed = dynamic_cast<T*>(copy.get());
    if (!typed) return nullptr;
    copy.release();
    return std::unique_ptr<T>(typed);
  }
};
