// LocalizedText: writes the translation of `term` in the current language, with its named
// parameters filled in ("{[NAME]}"), into the Text (else the TextMesh) on its object when enabled,
// when the term or a parameter changes and, while enabled, when the language changes. A missing
// term or translation leaves the text empty. Shown by tests/localized_text_test.cpp.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/locale/fwd.h"
#include "engine/locale/text_params.h"

namespace engine {

class LocalizedText final : public Behaviour {
 public:
  std::string term;

  void SetTerm(std::string value);
  void SetParameterValue(std::string_view name, std::string value);
  const TextParams& parameters() const { return params_; }
  // Writes the text now.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TextParams params_;
  Localization* listening_ = nullptr;  // the localization whose language changes it follows
  Multicast<>::Token token_ = 0;
};

}  // namespace engine
