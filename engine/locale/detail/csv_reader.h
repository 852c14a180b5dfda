// CSV records (RFC 4180): comma-separated cells, quoted cells may hold commas, line breaks and
// doubled quotes; records end at LF, CRLF or CR. A malformed record carries an error and is
// not split into cells; reading resumes on the next line. Shown by csv_reader_test.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct CsvRecord {
  int line = 0;  // 1-based line where the record starts
  std::vector<std::string> cells;
  std::string error;  // non-empty when the record is malformed
};

// Every record of the text in order; a leading UTF-8 byte-order mark is skipped.
std::vector<CsvRecord> ReadCsv(std::string_view text);

}  // namespace engine::detail
