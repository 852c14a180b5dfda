/*
 * Shows one shared text panel on request and hides it again. The panel publishes itself through
 * inst when its persistent object is initialised, and the step objects skip their call while inst
 * is unset.
 */
#include "quest/tutorial/tutor_text.h"

#include "foundation/utils/plon_utils.h"

void TutorTextWide::OnPersistInit(PersistGameObject&) {
  inst = this;
  PlonUtils::ControllActive(&gameObject(), false);
}

void TutorTextWide::ShowText(const std::string& text) {
  PlonUtils::ControllActive(&gameObject(), true);
  if (showText) showText->text = text;
}

void TutorTextWide::HideText(const std::string& text) {
  // The two branches give a temporary copy, which the const reference keeps alive to the end of
  // the function.
  const std::string& shown = showText ? showText->text : std::string(emptyStr);
  if (text == shown) HideText();
}

void TutorTextWide::HideText() { PlonUtils::ControllActive(&gameObject(), false); }

void TutorShowText::OnEnable() {
  if (TutorTextWide::inst) TutorTextWide::inst->ShowText(localizedTerm.Text());
}

void TutorShowText::OnDisable() {
  if (TutorTextWide::inst) TutorTextWide::inst->HideText(localizedTerm.Text());
}
