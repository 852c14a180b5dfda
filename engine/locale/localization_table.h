// LocalizationTable: terms with one translation per language of its language list, loaded from
// JSON or CSV text. Loading merges into the table; a bad entry or row is logged as
// "LOCALE: <source>:<line>: ..." and skipped. Shown by localization_table_test.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/language.h"

namespace engine {

class LocalizationTable {
 public:
  const std::vector<Language>& languages() const { return languages_; }
  bool HasLanguage(std::string_view code) const { return IndexOf(code).has_value(); }
  // Adds a language at the end of the list; a code already present keeps its first name.
  void AddLanguage(std::string code, std::string name);

  // Sets a term's text in a listed language (an unlisted one is asserted and ignored).
  void SetTranslation(std::string_view term, std::string_view code, std::string text);
  // The term's text in that language, nullptr when either is missing; may be empty.
  const std::string* Find(std::string_view term, std::string_view code) const;
  bool HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }
  std::size_t termCount() const { return terms_.size(); }

  // The listed code meant by a code or name ("EN", "english", "Russian", "pt_BR"), ignoring
  // ASCII case; a regional code falls back to its base when only the base is listed.
  std::optional<std::string> ResolveLanguage(std::string_view alias) const;

  // {"languages":[{"code":"en","name":"English"}],"terms":{"Key":{"en":"Hello"}}}.
  // False when the text is not such a document; entries that are wrong are logged and skipped.
  bool LoadJson(std::string_view text, std::string_view source);
  // A header row "Key,<language>,..." (codes or names), then one row per term. False when
  // the header is unusable; bad rows are logged and skipped.
  bool LoadCsv(std::string_view text, std::string_view source);

 private:
  std::optional<std::size_t> IndexOf(std::string_view code) const;
  std::optional<std::string> FindCodeOrName(std::string_view alias) const;

  std::vector<Language> languages_;
  // Translations by language index; shorter than the list when later languages have none.
  std::map<std::string, std::vector<std::optional<std::string>>, std::less<>> terms_;
};

}  // namespace engine
