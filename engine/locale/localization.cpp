#include "engine/locale/localization.h"

#include <fmt/format.h>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

template <>
Localization& DefaultInstance<Localization>() {
  static Localization* localization = new Localization();
  return *localization;
}

void Localization::SetTable(LocalizationTable table) {
  table_ = std::move(table);
  if (!table_.HasLanguage(current_)) {
    std::optional<std::string> device = table_.ResolveLanguage(systemLanguage_);
    if (device) current_ = *device;
    else current_ = table_.languages().empty() ? std::string() : table_.languages().front().code;
  }
  languageChanged.Invoke();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  std::optional<std::string> code = table_.ResolveLanguage(language);
  if (!code) {
    Debug::LogWarning(fmt::format("LOCALE: unknown language '{}'; the current language stays '{}'",
                                  language, current_));
    return false;
  }
  if (*code == current_) return true;
  current_ = std::move(*code);
  languageChanged.Invoke();
  return true;
}

std::string Localization::deviceLanguage() const {
  return table_.ResolveLanguage(systemLanguage_).value_or(systemLanguage_);
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) const {
  const std::string* text = table_.Find(term, current_);
  if (!text || text->empty()) return std::nullopt;
  return *text;
}

bool Localization::TryGetTranslation(std::string_view term, std::string& out) const {
  std::optional<std::string> text = GetTranslation(term);
  if (text) out = std::move(*text);
  return text.has_value();
}

}  // namespace engine
