/*
 * Stores texts by position: IndexOf turns a code into a place in the language list, and each
 * term's vector uses the same place. Languages are only appended, so places already in use stay
 * valid. SetTranslation and Find need the code exactly as listed, while ResolveLanguage accepts
 * looser input.
 */
#include "engine/locale/localization_table.h"

#include "engine/core/log.h"
#include "engine/locale/detail/ascii.h"
#include "engine/locale/detail/language_catalog.h"

namespace engine {

void LocalizationTable::AddLanguage(std::string code, std::string name) {
  if (IndexOf(code)) return;
  languages_.push_back(Language{std::move(code), std::move(name)});
}

void LocalizationTable::SetTranslation(std::string_view term, std::string_view code, std::string text) {
  std::optional<std::size_t> index = IndexOf(code);
  if (!ENGINE_ASSERT(index.has_value(), "LOCALE: no language '" + std::string(code) + "' in the table"))
    return;
  auto it = terms_.find(term);
  if (it == terms_.end()) it = terms_.emplace(std::string(term), std::vector<std::optional<std::string>>()).first;
  // Grows only as far as needed: with en, ru, de listed, a first text for de has index 2, so the
  // vector gets 3 slots and en and ru stay unset.
  if (it->second.size() <= *index) it->second.resize(*index + 1);
  it->second[*index] = std::move(text);
}

const std::string* LocalizationTable::Find(std::string_view term, std::string_view code) const {
  auto it = terms_.find(term);
  std::optional<std::size_t> index = IndexOf(code);
  if (it == terms_.end() || !index || *index >= it->second.size() || !it->second[*index]) return nullptr;
  return &*it->second[*index];
}

// Tries the listed codes and names, then the known English names, then the base of a regional
// code. "Russian" finds a listed "ru" whatever its display name, and "en-US" can end as "en". The
// reverse is not tried: "pt" does not find "pt-BR".
std::optional<std::string> LocalizationTable::ResolveLanguage(std::string_view alias) const {
  std::string wanted = detail::NormalizeLanguageCode(alias);
  if (auto code = FindCodeOrName(detail::Trim(alias))) return code;
  if (auto known = detail::KnownLanguageByName(alias)) {
    if (auto code = FindCodeOrName(known->code)) return code;
    // Lets a known name fall back too: "Portuguese (Brazil)" becomes "pt-BR", then "pt".
    wanted = known->code;
  }
  std::size_t dash = wanted.find('-');
  if (dash != std::string::npos) return FindCodeOrName(std::string_view(wanted).substr(0, dash));
  return std::nullopt;
}

std::optional<std::size_t> LocalizationTable::IndexOf(std::string_view code) const {
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i].code == code) return i;
  return std::nullopt;
}

std::optional<std::string> LocalizationTable::FindCodeOrName(std::string_view alias) const {
  std::string code = detail::NormalizeLanguageCode(alias);
  // All codes are checked before any name, so a name that equals another language's code cannot
  // win.
  for (const Language& l : languages_)
    if (detail::EqualsIgnoreCase(l.code, alias) || detail::EqualsIgnoreCase(l.code, code)) return l.code;
  for (const Language& l : languages_)
    if (detail::EqualsIgnoreCase(l.name, alias)) return l.code;
  return std::nullopt;
}

}  // namespace engine
