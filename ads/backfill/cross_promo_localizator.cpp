/*
 * Turns a device locale into one text out of several code-to-text tables. Localize drives the
 * rest: it reads the code, asks FindInDictList for ever shorter forms of it, then lets
 * GetSimilarCode choose among the codes that GetAllLangs collected, and repeats the search for
 * English. A code is looked up in all tables before the next code is tried, so an exact match in a
 * later table beats a shortened one in an earlier table. The output text is written only on a hit.
 */
#include "ads/backfill/cross_promo_localizator.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "engine/platform/android_locale.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

namespace {

// Running i up to and including size() closes the last part too, so "zh-CN-#Hans" gives three
// parts and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

// Case-blind first, as the platform's culture-aware order; then ordinal.
bool CultureLess(const std::string& a, const std::string& b) {
  // Taking an unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                    [&](char x, char y) { return lower(x) < lower(y); });
  // Neither less nor greater means equal apart from case; the ordinal comparison then keeps the
  // order strict.
  if (less || greater) return less;
  return a < b;
}

}  // namespace

// Each group holds codes of one language, and a search may start from either of them.
const std::array<std::vector<std::string>, 3> CrossPromoLocalizator::alternativeCodes{
    std::vector<std::string>{"nb", "no"}, std::vector<std::string>{"he", "iw"}, std::vector<std::string>{"id", "in"}};

CrossPromoLocalizator::CrossPromoLocalizator(LocaleSource locale) : _locale(std::move(locale)) {
  // An empty std::function counts as no source given, so _locale is callable from here on.
  if (!_locale) _locale = [] { return std::optional<std::string>(engine::AndroidLocale::GetDefaultLocale()); };
}

std::optional<std::string> CrossPromoLocalizator::CurrentLangCode() const {
  std::optional<std::string> locale = _locale();
  if (!locale) return std::nullopt;
  std::replace(locale->begin(), locale->end(), '_', '-');
  return locale;
}

bool CrossPromoLocalizator::FindInDictList(std::string_view code, const Tables& tables, std::string& text) {
  for (const Table* table : tables) {
    if (!table) continue;
    auto it = table->find(std::string(code));
    if (it != table->end()) {
      text = it->second;
      return true;
    }
  }
  return false;
}

std::vector<std::string> CrossPromoLocalizator::GetAllLangs(const Tables& tables) {
  std::set<std::string> unique;
  for (const Table* table : tables)
    if (table)
      for (const auto& [code, text] : *table) unique.insert(code);
  std::vector<std::string> codes(unique.begin(), unique.end());
  // The set is in ordinal order, which puts "zh-HK" before "zh-Hans"; this sort reverses them. The
  // order matters because GetSimilarCode returns the first match.
  std::sort(codes.begin(), codes.end(), CultureLess);
  return codes;
}

std::optional<std::string> CrossPromoLocalizator::GetSimilarCode(std::string_view code, bool useAlternativeCodes,
                                                                 const std::vector<std::string>& codes) {
  // Without a '-' find gives npos and the whole code is the base. An empty base would match the
  // first candidate.
  const std::string base(code.substr(0, code.find('-')));
  for (const std::string& candidate : codes)
    if (candidate.rfind(base, 0) == 0) return candidate;
  if (!useAlternativeCodes) return std::nullopt;
  for (const std::vector<std::string>& group : alternativeCodes) {
    if (std::find(group.begin(), group.end(), base) == group.end()) continue;
    for (const std::string& other : group) {
      if (other == base) continue;
      // Passing false stops the recursion; otherwise "nb" and "no" would call each other without
      // end.
      if (std::optional<std::string> found = GetSimilarCode(other, false, codes)) return found;
    }
  }
  return std::nullopt;
}

bool CrossPromoLocalizator::Localize(const Tables& tables, std::string& text) const {
  const std::optional<std::string> code = CurrentLangCode();
  const std::vector<std::string> all = GetAllLangs(tables);
  if (code && !code->empty()) {
    if (FindInDictList(*code, tables, text)) return true;
    // "zh-CN-#Hans" is tried next as "zh-CN", then "zh". A code of one part needs no retry, as the
    // exact lookup has covered it.
    const std::vector<std::string> parts = Split(*code, '-');
    if (parts.size() >= 3) {
      if (FindInDictList(parts[0] + "-" + parts[1], tables, text)) return true;
      if (FindInDictList(parts[0], tables, text)) return true;
    } else if (parts.size() == 2 && FindInDictList(parts[0], tables, text)) {
      return true;
    }
    if (std::optional<std::string> similar = GetSimilarCode(*code, true, all))
      return FindInDictList(*similar, tables, text);
  }
  if (FindInDictList(DEFAULT_LANG_CODE, tables, text)) return true;
  if (std::optional<std::string> similar = GetSimilarCode(DEFAULT_LANG_CODE, true, all))
    return FindInDictList(*similar, tables, text);
  return false;
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
