// Localization: the game's translations, reached through Current<Localization>(); depends on no
// other engine service. Holds a table, the current language and the simulated system language;
// lookups never fall back to another language. Main thread only. Shown by localization_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/multicast.h"
#include "engine/locale/language.h"
#include "engine/locale/localization_table.h"

namespace engine {

class Localization {
 public:
  // Raised after the current language changed and after a new table was set.
  Multicast<> languageChanged;

  // Keeps the current language when the new table lists it, else takes the device language,
  // else the table's first language.
  void SetTable(LocalizationTable table);
  // Sets the table read from a text resource ("Locale/Terms": Terms.json, .csv or .txt), JSON
  // when it starts with '{', else CSV. A missing or unusable resource is logged and keeps the
  // current table; returns false then.
  bool LoadTable(std::string_view resourcePath);
  const LocalizationTable& table() const { return table_; }

  // A listed code, or empty while the table has no language.
  const std::string& currentLanguage() const { return current_; }
  // Accepts a code or an alias (see LocalizationTable::ResolveLanguage). An unknown language is
  // logged as a warning and leaves the current one; returns false then.
  bool SetCurrentLanguage(std::string_view language);

  // The simulated device setting, as the system reports it ("en-US", "Russian"); "en" by default.
  void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
  const std::string& systemLanguage() const { return systemLanguage_; }
  // The system language as a listed code, or as reported when the table does not list it.
  std::string deviceLanguage() const;

  // The term in the current language; none when the term or its text there is missing or empty.
  std::optional<std::string> GetTranslation(std::string_view term) const;
  // Same, writing the text to `out` only when found.
  bool TryGetTranslation(std::string_view term, std::string& out) const;
  const std::vector<Language>& GetAllLanguages() const { return table_.languages(); }

 private:
  LocalizationTable table_;
  std::string current_;
  std::string systemLanguage_ = "en";
};

}  // namespace engine
