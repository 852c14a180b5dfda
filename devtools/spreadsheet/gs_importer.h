// The object model of one downloaded sheet (the query export's JSON), its error texts and the
// cell readers. Members not listed are ignored; an empty cell may be missing from a row.
// Shown by tests/spreadsheet_loader_test.cpp.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace GSImporter {

struct Cell {
  std::optional<std::string> v;  // the value
  std::optional<std::string> f;  // the value as the sheet formats it
};

struct Row {
  std::vector<std::optional<Cell>> c;  // one per column; none for an empty cell
};

struct Col {
  std::string id;
  std::string label;
  std::string type;
};

struct Table {
  std::vector<Col> cols;
  std::vector<Row> rows;
};

struct Spreadsheet {
  std::string version;
  std::string reqId;
  std::string status;
  std::string sig;
  Table table;

  // Reads the answer's JSON; false with the reason in `error` when it does not fit the model.
  static bool Read(const nlohmann::json& json, Spreadsheet& out, std::string& error);
};

class Errors {
 public:
  Errors() = delete;
  // The text of "01", "02" or "03"; "error code not found" for any other code.
  static std::string GetErrorText(const std::string& code);

 private:
  static const std::map<std::string, std::string> _errorsDictionary;
};

class GSImporterCellExtension {
 public:
  GSImporterCellExtension() = delete;
  static bool IsNullOrEmpty(const std::optional<Cell>& cell);
  // The value as a number, 0 when it does not read as one.
  static int GetAsInt(const Cell& cell);
  static float GetAsFloat(const Cell& cell);
};

}  // namespace GSImporter
