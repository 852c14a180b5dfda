#include "engine/core/json_read.h"

#include "engine/core/file_read.h"

namespace engine {

namespace {

using nlohmann::json;

// The DOM builder of the library, with the nesting bound and the place and text of the first error.
class BoundedSax {
 public:
  explicit BoundedSax(json& out) : dom_(out, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
  bool key(json::string_t& k) { return dom_.key(k); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    position_ = position;
    tokenSize_ = token.size();
    what_ = e.what();
    dom_.parse_error(position, {}, e);
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  std::size_t position() const { return position_; }
  std::size_t tokenSize() const { return tokenSize_; }
  const std::string& what() const { return what_; }

 private:
  bool Enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep_ = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int depth_ = 0;
  bool tooDeep_ = false;
  std::size_t position_ = 0;
  std::size_t tokenSize_ = 0;
  std::string what_;
};

// Offset of the bracket that opens level kMaxJsonDepth + 1 (strings skipped).
std::size_t TooDeepOffset(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// The library's text without its "[json.exception.x.n] " tag.
std::string Untagged(const std::string& what) {
  if (what.rfind("[json.exception.", 0) == 0)
    if (auto end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
  return what;
}

}  // namespace

std::pair<int, int> TextLineColumn(std::string_view text, std::size_t offset) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

JsonResult ParseJson(std::string_view text) {
  JsonResult result;
  BoundedSax sax(result.value);
  bool ok = false;
  try {
    ok = json::sax_parse(text, &sax);
  } catch (const json::exception& e) {
    // The library throws only through the DOM builder's own checks; keep it a reader's error.
    sax.parse_error(0, {}, e);
  }
  if (ok) return result;
  result.value = json(json::value_t::discarded);
  std::string place;
  std::string kind;
  std::string detail;
  std::size_t offset = 0;
  if (sax.tooDeep()) {
    offset = TooDeepOffset(text);
    kind = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  } else {
    // The library counts the position from 1 and may point one past the end.
    offset = sax.position() > 0 ? sax.position() - 1 : 0;
    detail = Untagged(sax.what());
    if (auto pos = detail.find("syntax error"); pos != std::string::npos) {
      kind = "syntax error";
      detail = detail.substr(pos);
    } else if (detail.find("number overflow") != std::string::npos) {
      kind = "number out of range";
      offset = sax.position() >= sax.tokenSize() ? sax.position() - sax.tokenSize() : 0;  // the number's start
    } else {
      kind = "unreadable JSON";
    }
  }
  auto [line, column] = TextLineColumn(text, offset);
  result.line = line;
  result.column = column;
  result.error = kind + " at line " + std::to_string(line) + ", column " + std::to_string(column);
  if (!detail.empty()) result.error += ": " + detail;
  return result;
}

JsonResult ReadJsonFile(const std::filesystem::path& file) {
  std::string text;
  JsonResult result;
  if (!ReadRegularFile(file, kMaxDataFileBytes, text, result.error)) {
    result.value = json(json::value_t::discarded);
    return result;
  }
  return ParseJson(text);
}

const nlohmann::json* JsonMember(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

}  // namespace engine
