/*
 * Subscribes to language changes while enabled and rewrites the displayed text on each one.
 * Refresh does the writing for every path; assigning term directly does not call it, while SetTerm
 * does.
 */
#include "engine/locale/localized_text.h"

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/locale/localization.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::OnEnable() {
  // Remembered so that OnDisable unsubscribes from the same object, even if another Localization
  // is current by then.
  listening_ = &Current<Localization>();
  token_ = listening_->languageChanged.Add([this] { Refresh(); });
  Refresh();
}

void LocalizedText::OnDisable() {
  if (listening_) listening_->languageChanged.Remove(token_);
  listening_ = nullptr;
}

void LocalizedText::SetTerm(std::string value) {
  term = std::move(value);
  Refresh();
}

void LocalizedText::SetParameterValue(std::string_view name, std::string value) {
  params_[std::string(name)] = std::move(value);
  Refresh();
}

void LocalizedText::Refresh() {
  const std::optional<std::string> translation = Current<Localization>().GetTranslation(term);
  std::string shown = translation ? ApplyParams(*translation, params_) : std::string();
  // Text takes precedence; a TextMesh is written only when there is no Text.
  if (Text* text = GetComponent<Text>())
    text->text = std::move(shown);
  else if (TextMesh* mesh = GetComponent<TextMesh>())
    mesh->text = std::move(shown);
}

}  // namespace engine
