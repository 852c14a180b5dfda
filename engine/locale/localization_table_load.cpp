// LocalizationTable::LoadJson and LoadCsv.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/locale/detail/ascii.h"
#include "engine/locale/detail/csv_reader.h"
#include "engine/locale/detail/language_catalog.h"
#include "engine/locale/localization_table.h"

namespace engine {

namespace {

// The format is checked against the argument types at compile time, so a wrong placeholder does
// not build.
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
  Debug::LogError("LOCALE: " + fmt::format(format, std::forward<A>(args)...));
}

// A CSV header cell: a known code ("en", "pt-BR") or a known name ("English").
std::optional<Language> HeaderLanguage(std::string_view cell) {
  if (auto byCode = detail::KnownLanguageByCode(cell)) return byCode;
  // Keeps the header's own spelling as the display name: "ENGLISH" gives the code "en" with the
  // name "ENGLISH".
  if (auto byName = detail::KnownLanguageByName(cell)) return Language{byName->code, std::string(cell)};
  return std::nullopt;
}

}  // namespace

// Works in two passes, languages before terms, because SetTranslation needs the language to be
// listed already. The table is untouched when this returns false; once the document's shape is
// accepted the result is true, even if entries are skipped.
bool LocalizationTable::LoadJson(std::string_view text, std::string_view source) {
  using nlohmann::json;
  JsonResult read = ParseJson(text);
  if (!read.ok()) {
    Error("{}:{}: invalid JSON at column {}", source, read.line, read.column);
    return false;
  }
  const json& doc = read.value;
  // Each contains() must come before its doc[...]: operator[] on a const json object is undefined
  // for an absent key.
  if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_array() ||
      !doc.contains("terms") || !doc["terms"].is_object()) {
    Error("{}: expected an object with a \"languages\" list and a \"terms\" object", source);
    return false;
  }

  // Holds the codes of this document, not of the table: a translation for "fr" is skipped unless
  // this document lists "fr", even when an earlier load added it.
  std::set<std::string, std::less<>> listed;
  const json& languages = doc["languages"];
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const json& entry = languages[i];
    const json* code = entry.is_object() && entry.contains("code") ? &entry["code"] : nullptr;
    if (!code || !code->is_string() || code->get_ref<const std::string&>().empty()) {
      Error("{}: languages[{}]: needs a \"code\" text; skipped", source, i);
      continue;
    }
    const std::string& c = code->get_ref<const std::string&>();
    if (!listed.insert(c).second) {
      Error("{}: languages[{}]: '{}' is listed twice; skipped", source, i, c);
      continue;
    }
    // The name is the entry's own text, else the known one ("en-US" gives "English (US)"), else
    // the code itself.
    std::string name = c;
    if (entry.contains("name") && entry["name"].is_string()) name = entry["name"].get<std::string>();
    else if (auto known = detail::KnownLanguageByCode(c)) name = known->name;
    AddLanguage(c, std::move(name));
  }

  for (const auto& [term, translations] : doc["terms"].items()) {
    if (!translations.is_object()) {
      Error("{}: term '{}': expected an object of translations; skipped", source, term);
      continue;
    }
    // Adds the term even if no translation follows, so HasTerm finds it; a term already present
    // keeps its texts.
    terms_.try_emplace(term);
    for (const auto& [code, value] : translations.items()) {
      if (!listed.count(code))
        Error("{}: term '{}': language '{}' is not listed; skipped", source, term, code);
      else if (!value.is_string())
        Error("{}: term '{}': the '{}' translation is not text; skipped", source, term, code);
      else
        SetTranslation(term, code, value.get<std::string>());
    }
  }
  return true;
}

// Reads the first record as the header whatever its first cell says, then matches row cells to
// languages by position. When it returns false no language or term has been added.
bool LocalizationTable::LoadCsv(std::string_view text, std::string_view source) {
  std::vector<detail::CsvRecord> records = detail::ReadCsv(text);
  if (records.empty() || !records[0].error.empty()) {
    Error("{}:1: {}", source, records.empty() ? "no header row" : records[0].error);
    return false;
  }

  const detail::CsvRecord& header = records[0];
  // Column 0 is the term key and stays unset, as do ignored columns, which keeps positions
  // aligned: under "Key,,de" only cell 2 is stored, as de.
  std::vector<std::optional<std::string>> columns(header.cells.size());  // language code per column
  std::set<std::string, std::less<>> seenCodes;
  for (std::size_t i = 1; i < header.cells.size(); ++i) {
    std::string_view cell = detail::Trim(header.cells[i]);
    std::optional<Language> language = HeaderLanguage(cell);
    // Tested before the unknown-language case, since an empty cell yields no language either and
    // would be logged as an error instead of a warning.
    if (cell.empty()) {
      Debug::LogWarning(fmt::format("LOCALE: {}:{}: column {} has no language; ignored", source, header.line, i + 1));
    } else if (!language) {
      Error("{}:{}: column {}: unknown language '{}'; ignored", source, header.line, i + 1, cell);
    } else if (!seenCodes.insert(language->code).second) {
      // Also catches one language written two ways: "en" and "English" both give "en", and the
      // first column is kept.
      Error("{}:{}: column {}: language '{}' appears twice; ignored", source, header.line, i + 1, language->code);
    } else {
      columns[i] = language->code;
      AddLanguage(language->code, std::move(language->name));
    }
  }
  if (seenCodes.empty()) {
    Error("{}:{}: the header names no language", source, header.line);
    return false;
  }

  // Covers this text only, so a term from an earlier load is updated, not refused. Rows with too
  // many cells are not recorded here, and a later row may still supply their term.
  std::set<std::string, std::less<>> seenTerms;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const detail::CsvRecord& row = records[r];
    if (!row.error.empty()) {
      Error("{}:{}: {}; row skipped", source, row.line, row.error);
      continue;
    }
    // The reader gives a blank line as one empty cell; without this test it would be logged as a
    // row with no key.
    if (row.cells.size() == 1 && row.cells[0].empty()) continue;  // blank line
    const std::string& term = row.cells[0];
    // Keeps columns[i] in range below. Shorter rows are fine: "A,Hi" under "Key,en,de" sets en and
    // leaves de as it was.
    if (row.cells.size() > columns.size()) {
      Error("{}:{}: {} cells for {} columns; row skipped", source, row.line, row.cells.size(), columns.size());
    } else if (term.empty()) {
      Error("{}:{}: no term key; row skipped", source, row.line);
    } else if (!seenTerms.insert(term).second) {
      Error("{}:{}: term '{}' appears twice; row skipped", source, row.line, term);
    } else {
      terms_.try_emplace(term);
      // An empty cell is stored as empty text and replaces one from an earlier load.
      for (std::size_t i = 1; i < row.cells.size(); ++i)
        if (columns[i]) SetTranslation(term, *columns[i], row.cells[i]);
    }
  }
  return true;
}

}  // namespace engine
