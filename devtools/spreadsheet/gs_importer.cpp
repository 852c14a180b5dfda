/*
 * Reads a spreadsheet answer from JSON into the typed model, turns cell text into numbers and
 * gives the text for an error code. Missing and null members are accepted and keep their defaults,
 * while a member of the wrong type makes the whole read fail. Cells keep their value as text, and
 * the conversion to a number happens on request, with 0 for text that is not a number.
 */
#include "devtools/spreadsheet/gs_importer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/json_read.h"

namespace GSImporter {
namespace {

// Strings of an object member; a missing or null member leaves the default.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
  const nlohmann::json* member = engine::JsonMember(object, key);
  if (!member || member->is_null()) return true;
  if (!member->is_string()) return false;
  out = member->get<std::string>();
  return true;
}

// Cell values come as strings, numbers or booleans; all read as their text.
bool ReadValue(const nlohmann::json& object, const char* key, std::optional<std::string>& out) {
  const nlohmann::json* member = engine::JsonMember(object, key);
  if (!member || member->is_null()) return true;
  // A number or boolean becomes its JSON text: 5 is read as "5" and true as "true".
  if (member->is_string()) out = member->get<std::string>();
  else if (member->is_number() || member->is_boolean()) out = member->dump();
  else return false;
  return true;
}

// Null is returned both for an absent array and for a member of another type; only the second
// clears valid, which is how the caller tells them apart.
const nlohmann::json* ArrayMember(const nlohmann::json& object, const char* key, bool& valid) {
  const nlohmann::json* member = engine::JsonMember(object, key);
  if (!member || member->is_null()) return nullptr;
  if (!member->is_array()) valid = false;
  return member->is_array() ? member : nullptr;
}

}  // namespace

bool Spreadsheet::Read(const nlohmann::json& json, Spreadsheet& out, std::string& error) {
  // Reading stops at the first mismatch, and what was read before it stays in out, so out is
  // meaningful only when true is returned.
  bool valid = json.is_object() && ReadText(json, "version", out.version) && ReadText(json, "reqId", out.reqId) &&
               ReadText(json, "status", out.status) && ReadText(json, "sig", out.sig);
  const nlohmann::json* table = valid ? engine::JsonMember(json, "table") : nullptr;
  // An answer without a table is valid and adds no columns or rows.
  if (table && !table->is_null()) {
    valid = table->is_object();
    if (const nlohmann::json* cols = valid ? ArrayMember(*table, "cols", valid) : nullptr)
      for (const nlohmann::json& c : *cols) {
        Col col;
        valid = valid && c.is_object() && ReadText(c, "id", col.id) && ReadText(c, "label", col.label) &&
                ReadText(c, "type", col.type);
        // Columns and rows are added to what out already holds, so the caller should pass a fresh
        // Spreadsheet.
        out.table.cols.push_back(col);
      }
    if (const nlohmann::json* rows = valid ? ArrayMember(*table, "rows", valid) : nullptr)
      for (const nlohmann::json& r : *rows) {
        Row row;
        valid = valid && r.is_object();
        if (const nlohmann::json* cells = valid ? ArrayMember(r, "c", valid) : nullptr)
          for (const nlohmann::json& c : *cells) {
            // A null cell keeps its place as an empty entry, so later cells stay under their
            // columns: in [a, null, b] the last remains at index 2.
            if (c.is_null()) {
              row.c.emplace_back();
              continue;
            }
            Cell cell;
            valid = valid && c.is_object() && ReadValue(c, "v", cell.v) && ReadValue(c, "f", cell.f);
            row.c.emplace_back(cell);
          }
        out.table.rows.push_back(row);
      }
  }
  if (!valid) error = "the answer does not fit the sheet model";
  return valid;
}

const std::map<std::string, std::string> Errors::_errorsDictionary = {
    {"01", "Ошибка загрузки Google таблицы, возможно нет интернета, неверная ссылка или нет доступа к файлу"},
    {"02", "Ошибка формата Google таблицы"},
    {"03", "Ошибка десериализации Google таблицы"},
};

// Codes are compared as text, so "01" is found but "1" is not.
std::string Errors::GetErrorText(const std::string& code) {
  auto it = _errorsDictionary.find(code);
  return it != _errorsDictionary.end() ? it->second : "error code not found";
}

// Looks at v alone: a cell with just formatted text in f counts as empty, while one holding "0"
// does not.
bool GSImporterCellExtension::IsNullOrEmpty(const std::optional<Cell>& cell) {
  return !cell || !cell->v || cell->v->empty();
}

int GSImporterCellExtension::GetAsInt(const Cell& cell) {
  if (!cell.v) return 0;
  int value = 0;
  const std::string& s = *cell.v;
  // The whole text must be a whole number within int range: "42" gives 42, while "42px", "4.5", "
  // 42" and too large values give 0.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

float GSImporterCellExtension::GetAsFloat(const Cell& cell) {
  if (!cell.v || cell.v->empty()) return 0;
  char* end = nullptr;
  float value = std::strtof(cell.v->c_str(), &end);
  // The whole text must be used up, so "1.5" gives 1.5 and "1.5x" gives 0. The finite check turns
  // "inf", "nan" and overflowing values into 0 as well.
  return end == cell.v->c_str() + cell.v->size() && std::isfinite(value) ? value : 0;
}

}  // namespace GSImporter
