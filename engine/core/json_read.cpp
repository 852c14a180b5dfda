#include "engine/core/json_read.h"

#include <optional>

#include "engine/core/file_read.h"

namespace engine {

namespace {

using nlohmann::json;

// The DOM builder of the library, with the nesting bound and the place and text of the first
// error. Given an item handler, the items of the top-level object's array `key` are built one at
// a time apart from the document and handed over as each is read; the document keeps the array
// empty.
class BoundedSax {
 public:
  explicit BoundedSax(json& out, const JsonItemHandler* items = nullptr) : dom_(out, false), items_(items) {}

  bool null() { return Value([](auto& d) { return d.null(); }); }
  bool boolean(bool v) { return Value([v](auto& d) { return d.boolean(v); }); }
  bool number_integer(json::number_integer_t v) { return Value([v](auto& d) { return d.number_integer(v); }); }
  bool number_unsigned(json::number_unsigned_t v) { return Value([v](auto& d) { return d.number_unsigned(v); }); }
  bool number_float(json::number_float_t v, const json::string_t& s) {
    return Value([v, &s](auto& d) { return d.number_float(v, s); });
  }
  bool string(json::string_t& v) { return Value([&v](auto& d) { return d.string(v); }); }
  bool binary(json::binary_t& v) { return Value([&v](auto& d) { return d.binary(v); }); }
  bool start_object(std::size_t n) {
    return Open([n](auto& d) { return d.start_object(n); });
  }
  bool key(json::string_t& k) {
    if (item_) return item_->key(k);
    if (depth_ == 1) inItems_ = items_ && k == items_->key;
    return dom_.key(k);
  }
  bool end_object() {
    return Close([](auto& d) { return d.end_object(); });
  }
  bool start_array(std::size_t n) {
    if (depth_ == 1 && inItems_) {
      if (!Enter()) return false;
      streaming_ = true;
      return dom_.start_array(n);
    }
    return Open([n](auto& d) { return d.start_array(n); });
  }
  bool end_array() {
    if (streaming_ && !item_ && depth_ == 2) {
      streaming_ = inItems_ = false;
      --depth_;
      return dom_.end_array();
    }
    return Close([](auto& d) { return d.end_array(); });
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
  using Dom = nlohmann::detail::json_sax_dom_parser<json>;

  bool Enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    tooDeep_ = true;
    return false;
  }
  // An item begins when a value starts directly in the streamed array.
  bool AtItem() const { return streaming_ && !item_ && depth_ == 2; }
  void BeginItem() {
    itemValue_ = json();
    item_.emplace(itemValue_, false);
  }
  void EndItem() {
    item_.reset();
    items_->handle(itemValue_);
    itemValue_ = json();
  }
  template <class F>
  bool Value(F&& event) {
    if (item_) return event(*item_);
    if (!AtItem()) return event(dom_);
    BeginItem();
    const bool ok = event(*item_);
    EndItem();
    return ok;
  }
  template <class F>
  bool Open(F&& event) {
    const bool begins = AtItem();
    if (!Enter()) return false;
    if (begins) BeginItem();
    return event(item_ ? *item_ : dom_);
  }
  template <class F>
  bool Close(F&& event) {
    --depth_;
    if (!item_) return event(dom_);
    const bool ok = event(*item_);
    if (ok && depth_ == 2) EndItem();
    return ok;
  }

  Dom dom_;
  const JsonItemHandler* items_;
  bool inItems_ = false;    // the last top-level key is the items' key
  bool streaming_ = false;  // inside the items' array
  json itemValue_;
  std::optional<Dom> item_;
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

JsonResult ParseJson(std::string_view text, const JsonItemHandler* items) {
  JsonResult result;
  BoundedSax sax(result.value, items);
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

JsonResult ReadJsonFile(const std::filesystem::path& file, const JsonItemHandler* items) {
  std::string text;
  JsonResult result;
  if (!ReadRegularFile(file, kMaxDataFileBytes, text, result.error)) {
    result.value = json(json::value_t::discarded);
    return result;
  }
  return ParseJson(text, items);
}

const nlohmann::json* JsonMember(const nlohmann::json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

}  // namespace engine
