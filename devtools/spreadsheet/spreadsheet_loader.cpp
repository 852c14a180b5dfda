/*
 * Runs a sheet download as a coroutine that waits frame by frame, trims the answer by position,
 * parses it into a local sheet and passes that to the callback. Each failure ends the routine
 * early with a code and a log line. The address comes from one formatter, which log lines reuse
 * with the document id masked.
 */
#include "devtools/spreadsheet/spreadsheet_loader.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/net/http_request.h"
#include "engine/net/url_encode.h"
#include "foundation/general/string_xts.h"

namespace {

using Quor_common::General::Extentions::StringXts;

void LogEditorRed(const std::string& text) { StringXts::LogEditor(text, engine::Color::red()); }

}  // namespace

std::string SpreadsheetLoader::Url(const std::string& spreadsheetId, const std::string& spreadsheetName) {
  return fmt::format(fmt::runtime(SpreadsheetDownloadFormatUrl), SpreadsheetHost, engine::UrlEncode(spreadsheetId),
                     engine::UrlEncode(spreadsheetName));
}

std::string SpreadsheetLoader::MaskedUrl(const std::string& spreadsheetName) { return Url("***", spreadsheetName); }

// The arguments are taken by value because the routine outlives the call: the caller's strings may
// be gone by the frame in which the answer arrives. `callback` must be set, while `errorCallback`
// may be empty.
engine::Routine SpreadsheetLoader::Load(std::string spreadsheetId, std::string spreadsheetName, Callback callback,
                                        ErrorCallback errorCallback) {
  std::shared_ptr<engine::HttpRequest> request = engine::Http::Get({.url = Url(spreadsheetId, spreadsheetName)});
  while (!request->isDone()) co_await engine::NextFrame();
  const engine::HttpResult& result = request->result();
  if (!result.ok()) {
    if (errorCallback) errorCallback("01");
    engine::Debug::Log(StringXts::Color(fmt::format("GSImporter error:\nSpreadsheet with URL: {0}\nfailed to load with "
                                                    "error: {1}",
                                                    MaskedUrl(spreadsheetName), result.error),
                                        engine::Color::red()));
    co_return;
  }
  std::string text = result.body;
  const std::size_t start = text.find(ResponceStartString);
  const std::size_t end = text.rfind(ResponceEndString);
  if (start == std::string::npos || end == std::string::npos) {
    if (errorCallback) errorCallback("02");
    LogEditorRed(
        "GSImporter error: Responce format error\nВозможно проблемы в неправильной ссылке на документ или же в том "
        "что он не открыт для всех в интернете");
    co_return;
  }
  // The tail goes first, since cutting the head would shift `end`. 12 is the length of
  // "setResponse(", so "x.setResponse({});" leaves "{}".
  text.erase(end, 2);
  text.erase(0, start + 12);
  engine::JsonResult json = engine::ParseJson(text);
  GSImporter::Spreadsheet sheet;
  // Starts as the parser's message, because Read is skipped when parsing failed; otherwise Read
  // supplies the reason.
  std::string error = json.error;
  if (!json.ok() || !GSImporter::Spreadsheet::Read(json.value, sheet, error)) {
    LogEditorRed(error);
    if (errorCallback) errorCallback("03");
    LogEditorRed("GSImporter error: Responce deserialize error");
    co_return;
  }
  callback(spreadsheetName, sheet);
}
