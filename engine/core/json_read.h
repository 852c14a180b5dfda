// Safe JSON for every reader of data: ParseJson and ReadJsonFile never throw. A syntax error, a
// number beyond the range of a double, nesting deeper than kMaxJsonDepth, a file that is not a
// regular file or is too large all come back as one error text with line and column. JsonGet
// converts a value without exceptions. Shown by tests/json_read_test.cpp.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// Arrays and objects nest at most this deep in any JSON the engine reads.
inline constexpr int kMaxJsonDepth = 1024;

struct JsonResult {
  nlohmann::json value;  // discarded when the text could not be read
  std::string error;     // "syntax error at line 3, column 7: ..." ; empty on success
  int line = 0;          // of the error, from 1 (0: not about a place in the text)
  int column = 0;
  bool ok() const { return error.empty(); }
};

// The items of a document's top-level array `key`, taken one by one as they are read: a large
// document is then never whole in memory. `handle` may move the item away.
struct JsonItemHandler {
  std::string key;
  std::function<void(nlohmann::json& item)> handle;
};

// With `items`, the top-level object's array items.key reaches the result empty: its items went
// to items.handle in order (also those read before an error, which ends the parse as usual).
JsonResult ParseJson(std::string_view text, const JsonItemHandler* items = nullptr);
// A regular file of at most kMaxDataFileBytes, parsed.
JsonResult ReadJsonFile(const std::filesystem::path& file, const JsonItemHandler* items = nullptr);

// Line and column (both from 1) of a byte offset in `text`.
std::pair<int, int> TextLineColumn(std::string_view text, std::size_t offset);

// `j` as T when it holds that type and the value fits: integers only from integral numbers in
// range, floating point only when finite in T, strings, booleans. None otherwise.
template <class T>
std::optional<T> JsonGet(const nlohmann::json& j) {
  if constexpr (std::same_as<T, bool>) {
    if (j.is_boolean()) return j.get<bool>();
  } else if constexpr (std::same_as<T, std::string>) {
    if (j.is_string()) return j.get_ref<const std::string&>();
  } else if constexpr (std::integral<T>) {
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (std::in_range<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
      auto v = j.get<std::int64_t>();
      if (std::in_range<T>(v)) return static_cast<T>(v);
    }
  } else if constexpr (std::floating_point<T>) {
    if (j.is_number()) {
      double d = j.get<double>();
      if (std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max()))
        return static_cast<T>(d);
    }
  } else {
    static_assert(sizeof(T) == 0, "JsonGet: bool, std::string, integers and floating point");
  }
  return std::nullopt;
}

// The member `key` of an object, or null when `j` is no object or lacks it.
const nlohmann::json* JsonMember(const nlohmann::json& j, std::string_view key);

// Runs `read` and turns an exception of the JSON library into false with its text in `error`,
// so a reader's conversions cannot escape as a crash.
template <class F>
bool CatchJsonErrors(F&& read, std::string& error) {
  try {
    std::forward<F>(read)();
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace engine
