/*
 * Checks ReadCsv by turning its records into short strings and comparing whole lists, so a
 * missing, extra or misnumbered record fails the case. Each case is one row of the parameter list:
 * a name, the input text and the expected strings.
 */
#include "engine/locale/detail/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::detail {
namespace {

// A record as "<line>:cell|cell" or "<line>!error", so cases read as one line each.
std::vector<std::string> Describe(const std::vector<CsvRecord>& records) {
  std::vector<std::string> out;
  for (const CsvRecord& r : records) {
    std::string s = std::to_string(r.line) + (r.error.empty() ? ":" : "!" + r.error);
    // Cells are added after an error too, so an expected "1!..." string also proves that the
    // malformed record holds no cells.
    for (std::size_t i = 0; i < r.cells.size(); ++i) s += (i ? "|" : "") + r.cells[i];
    out.push_back(s);
  }
  return out;
}

// The name becomes part of the test's name, so it must be unique and use only letters and digits.
struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::string> records;
};

class CsvReaderCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, SplitsRecordsAndCells) {
  EXPECT_EQ(Describe(ReadCsv(GetParam().text)), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    CsvReader, CsvReaderCases,
    ::testing::Values(
        CsvCase{"Plain", "Key,en\nA,Hello\n", {"1:Key|en", "2:A|Hello"}},
        CsvCase{"NoFinalLineBreak", "A,Hello", {"1:A|Hello"}},
        CsvCase{"CrLfAndCr", "A,1\r\nB,2\rC,3", {"1:A|1", "2:B|2", "3:C|3"}},
        CsvCase{"EmptyCells", "A,,\n,", {"1:A||", "2:|"}},
        CsvCase{"BlankLineIsOneEmptyCell", "A\n\nB\n", {"1:A", "2:", "3:B"}},
        CsvCase{"QuotedComma", "A,\"Yes, sir\"\n", {"1:A|Yes, sir"}},
        CsvCase{"DoubledQuote", "A,\"Say \"\"hi\"\"\",\"\"\"\"\n", {"1:A|Say \"hi\"|\""}},
        CsvCase{"LineBreaksInQuotes", "A,\"one\ntwo\r\nthree\"\nB,x\n",
                {"1:A|one\ntwo\r\nthree", "4:B|x"}},
        CsvCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFKey,en\n", {"1:Key|en"}},
        CsvCase{"Utf8KeptAsIs", "A,\xD0\x9F\xD1\x80\xD0\xB8\n", {"1:A|\xD0\x9F\xD1\x80\xD0\xB8"}},
        CsvCase{"QuoteInsidePlainCell", "A,5\" screen\nB,x\n", {"1!quote inside an unquoted cell", "2:B|x"}},
        CsvCase{"TextAfterClosingQuote", "A,\"x\"y,z\nB,x\n", {"1!text after a closing quote", "2:B|x"}},
        CsvCase{"UnterminatedQuote", "A,x\nB,\"open\nC,y\n", {"1:A|x", "2!unterminated quoted cell"}},
        CsvCase{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::detail
