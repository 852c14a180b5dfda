// SpreadsheetLoader: downloads one sheet of a link-shared spreadsheet through the service's
// query export, cuts the JSON out of its "setResponse(...);" wrapper and reads it. Load is a
// routine polled once per frame; it ends with the result callback, or with the error callback
// and "01" (transport), "02" (not wrapped as expected) or "03" (JSON not readable). The id and
// the sheet name are URL-encoded into the address. Shown by tests/spreadsheet_loader_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "devtools/spreadsheet/gs_importer.h"
#include "engine/core/routine.h"

class SpreadsheetLoader {
 public:
  SpreadsheetLoader() = delete;

  // {0} the host, {1} the document id, {2} the sheet name.
  static constexpr const char* SpreadsheetDownloadFormatUrl = "{0}/spreadsheets/d/{1}/gviz/tq?tqx=out:json&sheet={2}";
  static constexpr const char* ResponceStartString = "setResponse(";
  static constexpr const char* ResponceEndString = ");";
  // The spreadsheet service (scheme and host), a setting of the build.
  static inline std::string SpreadsheetHost = "https://spreadsheets.invalid";

  using Callback = std::function<void(const std::string& sheetName, const GSImporter::Spreadsheet& sheet)>;
  using ErrorCallback = std::function<void(const std::string& code)>;

  static engine::Routine Load(std::string spreadsheetId, std::string spreadsheetName, Callback callback,
                              ErrorCallback errorCallback = {});
  // The address of a sheet; MaskedUrl hides the document id for logs.
  static std::string Url(const std::string& spreadsheetId, const std::string& spreadsheetName);
  static std::string MaskedUrl(const std::string& spreadsheetName);
};
