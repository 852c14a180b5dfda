// InputField: editable text. A click opens the on-screen keyboard on its text; while open, each
// frame takes the keyboard's text as far as contentType and characterLimit allow (onValueChanged
// on a change); closing with done keeps it, cancel restores the old text, then onEndEdit. Shows
// the text (masked for passwords) or the placeholder. One field edits at a time. Shown by tests/input_field_test.cpp.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflect/event.h"
#include "engine/ui/fwd.h"
#include "engine/ui/selectable.h"

namespace engine {

class InputField final : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };

  std::string text;
  int characterLimit = 0;  // characters (code points); 0: no limit
  ContentType contentType = ContentType::Standard;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  // Validates the value and raises onValueChanged when the text changes.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  // What the content type and limit keep of `value`.
  std::string Validate(std::string_view value) const;

  bool isFocused() const { return editing_; }
  // Opens the keyboard for this field (closing another field's edit).
  void ActivateInputField();
  // Ends the edit as if the keyboard reported done.
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Assign(std::string value, bool notify);
  void EndEdit(bool canceled);
  void ShowText();

  bool editing_ = false;
  std::string originalText_;
};

}  // namespace engine
