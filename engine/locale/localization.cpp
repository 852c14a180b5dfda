/*
 * Keeps one table and one current language code and tells listeners when either is replaced. Loose
 * language input goes through the table's ResolveLanguage, so the current code has the listed
 * spelling that Find needs. Changing the system language alone does not switch the current one;
 * SetTable consults it when the new table lacks the current language.
 */
#include "engine/locale/localization.h"

#include <fmt/format.h>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

template <>
Localization& DefaultInstance<Localization>() {
  // Created on first use and never deleted, so it can still be reached while other static objects
  // are destroyed at exit.
  static Localization* localization = new Localization();
  return *localization;
}

bool Localization::LoadTable(std::string_view resourcePath) {
  std::shared_ptr<TextAsset> text = Resources::Load<TextAsset>(resourcePath);
  if (!text) {
    Debug::LogError(fmt::format("LOCALE: no text resource '{}' for the translations", resourcePath));
    return false;
  }
  const std::string& body = text->text();
  // The byte-order mark's three bytes count as blanks here, so JSON that starts with the mark is
  // still recognized by its '{'.
  const std::size_t first = body.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  // Loading into a local table keeps the current one whole when the loader fails; on success it is
  // replaced, not merged.
  LocalizationTable table;
  const bool json = first != std::string::npos && body[first] == '{';
  // The loaders log why a text is unusable.
  if (!(json ? table.LoadJson(body, resourcePath) : table.LoadCsv(body, resourcePath))) return false;
  SetTable(std::move(table));
  return true;
}

void Localization::SetTable(LocalizationTable table) {
  table_ = std::move(table);
  if (!table_.HasLanguage(current_)) {
    std::optional<std::string> device = table_.ResolveLanguage(systemLanguage_);
    if (device) current_ = *device;
    else current_ = table_.languages().empty() ? std::string() : table_.languages().front().code;
  }
  // Raised even when the language code stays the same, because the texts behind it may differ.
  languageChanged.Invoke();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  std::optional<std::string> code = table_.ResolveLanguage(language);
  if (!code) {
    Debug::LogWarning(fmt::format("LOCALE: unknown language '{}'; the current language stays '{}'",
                                  language, current_));
    return false;
  }
  // Choosing the language already in use succeeds without notifying listeners.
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
  // An empty text counts as missing, so a blank CSV cell gives no translation.
  if (!text || text->empty()) return std::nullopt;
  return *text;
}

bool Localization::TryGetTranslation(std::string_view term, std::string& out) const {
  std::optional<std::string> text = GetTranslation(term);
  if (text) out = std::move(*text);
  return text.has_value();
}

}  // namespace engine
