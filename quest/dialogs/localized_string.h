// LocalizedString: a reference to a term of the localization table, as phrases, item names and
// the lines for items that do not fit hold it in scene and template data ("term" or a plain
// string). Text() is the term's translation in the current language, empty when the term is
// empty or has none. Shown by ../inventory/tests/item_info_test.cpp.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/reflect/field_traits.h"

struct LocalizedString {
  std::string mTerm;  // term of the localization table; empty for none

  std::string Text() const;
  bool operator==(const LocalizedString&) const = default;
};

template <>
struct engine::FieldTraits<LocalizedString> {
  static void Read(const nlohmann::json& j, LocalizedString& out, LoadContext& ctx) {
    if (j.is_string())
      out.mTerm = j.get<std::string>();
    else if (j.is_object() && j.contains("term") && j["term"].is_string())
      out.mTerm = j["term"].get<std::string>();
    else
      ctx.Error("expected a term (a string or {\"term\": ...})");
  }
  static void Copy(const LocalizedString& s, LocalizedString& d, CopyContext&) { d = s; }
};
