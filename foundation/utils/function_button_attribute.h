// FunctionButtonAttribute: inspector annotation naming an operation of a component with a
// button label and width; plain data at run time (nothing reads it).
// Shown by utils/tests/function_button_attribute_test.cpp.
#pragma once

#include <string>
#include <string_view>

class FunctionButtonAttribute {
 public:
  static inline float defaultButtonWidth = 22.f;  // pixels

  explicit FunctionButtonAttribute(std::string_view methodName)
      : MethodName(methodName), ButtonWidth(defaultButtonWidth) {}

  // The label; the operation's name while none is set.
  const std::string& ButtonName() const { return buttonName_.empty() ? MethodName : buttonName_; }
  void SetButtonName(std::string_view name) { buttonName_ = name; }

  std::string MethodName;
  bool AfterField = false;  // the button goes after the field
  bool HideField = false;   // the field itself is hidden
  float ButtonWidth;        // pixels

 private:
  std::string buttonName_;
};
