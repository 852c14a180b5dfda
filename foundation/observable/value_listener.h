// IValueListener<T>: listener of an ObservableValue<T>, told with the holder itself on every
// change and once when it is added. Shown by observable/tests/observable_value_test.cpp.
#pragma once

template <class T>
class ObservableValue;

template <class T>
class IValueListener {
 public:
  virtual ~IValueListener() = default;
  virtual void OnValueChanged(ObservableValue<T>& value) = 0;
};
