// ArrayExtensions: Append gives a new array, the one passed in stays as it was.
// Shown by extensions/tests/list_extensions_test.cpp.
#pragma once

#include <vector>

class ArrayExtensions {
 public:
  ArrayExtensions() = delete;

  template <class T>
  static std::vector<T> Append(const std::vector<T>& arr, const T& obj) {
    std::vector<T> out;
    out.reserve(arr.size() + 1);
    out.insert(out.end(), arr.begin(), arr.end());
    out.push_back(obj);
    return out;
  }

  template <class T>
  static std::vector<T> Append(const std::vector<T>& arr, const std::vector<T>& append) {
    std::vector<T> out;
    out.reserve(arr.size() + append.size());
    out.insert(out.end(), arr.begin(), arr.end());
    out.insert(out.end(), append.begin(), append.end());
    return out;
  }
};
