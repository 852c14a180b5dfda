/*
 * Reads CSV text into records in one forward pass, with a shared position and line counter.
 * ReadRecord picks the quoted or plain reader by a cell's first character, and an error spoils
 * only its own record.
 */
#include "engine/locale/detail/csv_reader.h"

namespace engine::detail {

namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  std::vector<CsvRecord> ReadAll() {
    // Each record takes at least one character, so the loop ends; a blank line yields a record
    // with one empty cell.
    std::vector<CsvRecord> records;
    while (pos_ < text_.size()) records.push_back(ReadRecord());
    return records;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool AtLineEnd() const { return AtEnd() || Peek() == '\n' || Peek() == '\r'; }

  // Consumes one line break (LF, CRLF or CR) if there is one.
  void SkipLineEnd() {
    if (AtEnd()) return;
    if (Peek() == '\r' && Peek(1) == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  CsvRecord ReadRecord() {
    CsvRecord record;
    // Taken at the start, since a quoted cell may span several lines.
    record.line = line_;
    for (;;) {
      std::string cell;
      std::string error = Peek() == '"' ? ReadQuoted(cell) : ReadPlain(cell);
      if (!error.empty()) {
        // Drops the cells read so far and resumes after the next line break.
        record.cells.clear();
        record.error = std::move(error);
        while (!AtLineEnd()) ++pos_;
        SkipLineEnd();
        return record;
      }
      record.cells.push_back(std::move(cell));
      if (AtEnd() || Peek() != ',') break;
      // Another cell always follows a comma, so "a," gives "a" and an empty cell.
      ++pos_;
    }
    SkipLineEnd();
    return record;
  }

  std::string ReadPlain(std::string& cell) {
    while (!AtLineEnd() && Peek() != ',') {
      if (Peek() == '"') return "quote inside an unquoted cell";
      cell += Peek();
      ++pos_;
    }
    return {};
  }

  std::string ReadQuoted(std::string& cell) {
    ++pos_;
    for (;;) {
      if (AtEnd()) return "unterminated quoted cell";
      char c = Peek();
      ++pos_;
      if (c == '"') {
        // A doubled quote stands for one: "a""b" reads as a"b.
        if (!AtEnd() && Peek() == '"') {
          cell += '"';
          ++pos_;
          continue;
        }
        if (!AtLineEnd() && Peek() != ',') return "text after a closing quote";
        return {};
      }
      // CRLF counts once, at its LF.
      if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
      cell += c;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) { return CsvReader(text).ReadAll(); }

}  // namespace engine::detail
