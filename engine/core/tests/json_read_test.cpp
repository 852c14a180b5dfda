/*
 * Checks the JSON reader, its typed access helpers and the file reader beneath it, mainly on input
 * they must refuse. Parsing reports failure through an error text with line and column rather than
 * an exception. The reader can also hand out the items of one top-level array singly, and that
 * path is compared with a parse of the whole document.
 */
#include "engine/core/json_read.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/file_read.h"
#include "engine/testing/temp_dir.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Nested(2) gives "[[]]", so the argument is exactly the depth of the arrays.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct BadJson {
  const char* name;
  std::string text;
  std::string error;  // the start of the error text
};

class ParseJsonRefuses : public ::testing::TestWithParam<BadJson> {};

TEST_P(ParseJsonRefuses, WithANamedErrorAndAPlace) {
  JsonResult r = ParseJson(GetParam().text);
  EXPECT_FALSE(r.ok());
  // After a failure the value is nlohmann's discarded marker, not null or a partial document, so
  // callers need to look at ok() first.
  EXPECT_TRUE(r.value.is_discarded());
  EXPECT_THAT(r.error, StartsWith(GetParam().error));
}

// Columns count from 1 and point at the offending token: in the second line of Syntax, x is the
// eighth character. In TooDeep the object is already one level, so the last of the kMaxJsonDepth
// opening brackets is one too many. It follows the five characters {"a": and so stands at column 5
// + kMaxJsonDepth.
INSTANTIATE_TEST_SUITE_P(
    Json, ParseJsonRefuses,
    ::testing::Values(
        BadJson{"Syntax", "{\n  \"a\": x\n}", "syntax error at line 2, column 8: syntax error while parsing value"},
        BadJson{"Truncated", "{\"a\": [", "syntax error at line 1, column 8"},
        BadJson{"Empty", "", "syntax error at line 1, column 1"},
        BadJson{"TrailingText", "{} {}", "syntax error at line 1, column 4"},
        BadJson{"NumberBeyondADouble", "{\"a\":\n [1, 1e400]}", "number out of range at line 2, column 6: number overflow"},
        BadJson{"NegativeBeyondADouble", "-1e400", "number out of range at line 1, column 1"},
        BadJson{"TooDeep", "{\"a\":" + Nested(kMaxJsonDepth) + "}",
                "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at line 1, column " +
                    std::to_string(5 + kMaxJsonDepth)},
        BadJson{"FarTooDeep", Nested(200000), "nested deeper than"},
        BadJson{"InvalidUtf8", "\"\xff\"", "syntax error at line 1, column 2"}),
    [](const ::testing::TestParamInfo<BadJson>& info) { return std::string(info.param.name); });

TEST(Json, ParsesUpToTheNestingBound) {
  // Without an enclosing object the same number of brackets lands exactly on the bound, which is
  // still allowed.
  JsonResult r = ParseJson(Nested(kMaxJsonDepth));
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.value.is_array());
  EXPECT_EQ(ParseJson(R"({"a": [1, 2.5, "x", true, null]})").value["a"][2], "x");
}

// Reading a document's items one by one gives what reading it whole gives: the same items in
// order, the same rest of the document, the same error.
struct ItemsCase {
  const char* name;
  std::string text;
};

class ParseJsonItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(ParseJsonItems, GiveWhatTheWholeDocumentGives) {
  using nlohmann::json;
  std::vector<json> items;
  // The handler names the top-level key whose items it wants. Items arrive as mutable references,
  // so they can be moved out without a copy.
  const JsonItemHandler handler{"objects", [&items](json& item) { items.push_back(std::move(item)); }};
  JsonResult streamed = ParseJson(GetParam().text, &handler);
  JsonResult whole = ParseJson(GetParam().text);
  EXPECT_EQ(streamed.error, whole.error);
  // For a broken document only the errors are compared, because items may already have been handed
  // out before the fault was reached.
  if (!whole.ok()) return;
  if (streamed.value.is_object() && streamed.value.contains("objects") && streamed.value["objects"].is_array()) {
    EXPECT_TRUE(streamed.value["objects"].empty());
    // The streamed result keeps an empty array under the key, since its items went to the handler.
    // Putting them back must rebuild the whole document.
    streamed.value["objects"] = items;
  } else {
    // If the key is absent or holds something other than an array, the handler must not have been
    // called.
    EXPECT_TRUE(items.empty());
  }
  EXPECT_EQ(streamed.value, whole.value);
}

// In the last case the outer object and its array use two levels, so an item with kMaxJsonDepth -
// 2 levels just fits and the next, one deeper, fails. Depth inside an item therefore counts from
// the document's root.
INSTANTIATE_TEST_SUITE_P(
    Json, ParseJsonItems,
    ::testing::Values(
        ItemsCase{"Scene", R"({"objects": [{"name": "A", "children": [{"name": "B"}]}, {"name": "C"}]})"},
        ItemsCase{"ItemsOfEveryKindAmongOtherKeys",
                  R"({"before": [1, {"objects": [2]}], "objects": [[1, [2]], 3, "x", null, {}], "after": {"a": []}})"},
        ItemsCase{"OnlyTheTopLevelKey", R"({"objects": {"objects": [1, 2]}, "more": [{"objects": [3]}]})"},
        ItemsCase{"NoItems", R"({"objects": []})"}, ItemsCase{"TopLevelArray", R"([{"objects": [1]}])"},
        ItemsCase{"NotAnArray", R"({"objects": 5})"},
        ItemsCase{"BrokenAfterTwoItems", R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": )"},
        ItemsCase{"NumberBeyondADoubleInAnItem", R"({"objects": [{"name": "A"}, [1, 1e400]]})"},
        ItemsCase{"ItemsUpToAndPastTheNestingBound",
                  "{\"objects\": [" + Nested(kMaxJsonDepth - 2) + ", " + Nested(kMaxJsonDepth - 1) + "]}"}),
    [](const ::testing::TestParamInfo<ItemsCase>& info) { return std::string(info.param.name); });

TEST(Json, JsonGetConvertsOnlyWhatFits) {
  using nlohmann::json;
  EXPECT_EQ(JsonGet<int>(json(7)), 7);
  // 2 to the power of 40 does not fit a 32-bit int, and the result is empty rather than a
  // truncated number.
  EXPECT_EQ(JsonGet<int>(json(1LL << 40)), std::nullopt);
  EXPECT_EQ(JsonGet<unsigned>(json(-1)), std::nullopt);
  // This is the largest unsigned 64-bit value, about twice what a long long can hold.
  EXPECT_EQ(JsonGet<long long>(json(18446744073709551615ull)), std::nullopt);
  EXPECT_EQ(JsonGet<int>(json(1.5)), std::nullopt);
  EXPECT_EQ(JsonGet<int>(json("7")), std::nullopt);
  // A whole number may become a float, but a fraction is not rounded to an int, and neither
  // strings nor booleans are converted from or to numbers.
  EXPECT_EQ(JsonGet<float>(json(2)), 2.f);
  EXPECT_EQ(JsonGet<float>(json(1e300)), std::nullopt) << "beyond a float";
  EXPECT_EQ(JsonGet<double>(json(1e300)), 1e300);
  EXPECT_EQ(JsonGet<bool>(json(1)), std::nullopt);
  EXPECT_EQ(JsonGet<std::string>(json("a")), "a");
  EXPECT_EQ(JsonGet<std::string>(json(nullptr)), std::nullopt);
}

TEST(Json, JsonMemberIsNullForMissingKeysAndNonObjects) {
  // nlohmann turns a braced list of key and value pairs into an object, so this is {"a": 1}.
  nlohmann::json j = {{"a", 1}};
  ASSERT_NE(JsonMember(j, "a"), nullptr);
  EXPECT_EQ(*JsonMember(j, "a"), 1);
  EXPECT_EQ(JsonMember(j, "b"), nullptr);
  EXPECT_EQ(JsonMember(nlohmann::json::array({1}), "a"), nullptr);
}

TEST(Json, CatchJsonErrorsTurnsALibraryExceptionIntoFalse) {
  std::string error;
  nlohmann::json j = "text";
  // Asking a string for an int makes the library throw; the wrapper catches that and leaves its
  // message in error.
  EXPECT_FALSE(CatchJsonErrors([&] { (void)j.get<int>(); }, error));
  EXPECT_THAT(error, HasSubstr("type must be number"));
  EXPECT_TRUE(CatchJsonErrors([] {}, error));
}

struct BadFile {
  const char* name;
  std::string error;
};

TEST(ReadRegularFile, RefusesWhatIsNotABoundedRegularFile) {
  testing::TempDir dir;
  dir.Write("small.json", "[1]");
  dir.Write("big.json", std::string(100, ' '));
  // Opening a pipe for reading normally waits for a writer. None exists here, so a reader that
  // simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.json");
  std::filesystem::create_symlink(dir / "small.json", dir / "link.json");
  std::string text, error;
  EXPECT_TRUE(ReadRegularFile(dir / "small.json", 100, text, error));
  EXPECT_EQ(text, "[1]");
  EXPECT_TRUE(ReadRegularFile(dir / "link.json", 100, text, error)) << "a link to a file is read";
  EXPECT_TRUE(ReadRegularFile(dir / "big.json", 100, text, error)) << "exactly at the bound";
  for (const auto& [file, expected] : {std::pair{"fifo.json", "not a file"}, std::pair{"folder.json", "not a file"},
                                       std::pair{"absent.json", "cannot open the file"}}) {
    EXPECT_FALSE(ReadRegularFile(dir / file, 100, text, error)) << file;
    EXPECT_EQ(error, expected) << file;
  }
  // The bound is inclusive: these 100 bytes pass with a limit of 100 and fail with 99.
  EXPECT_FALSE(ReadRegularFile(dir / "big.json", 99, text, error));
  EXPECT_EQ(error, "larger than 99 bytes");
  // The last successful read left 100 spaces in this string, so a refusal must not leave old
  // content behind.
  EXPECT_TRUE(text.empty());
  // This device never reaches an end. It is refused for its kind, not for exceeding the bound.
  EXPECT_FALSE(ReadRegularFile("/dev/zero", 1000, text, error));
  EXPECT_EQ(error, "not a file");
}

TEST(Json, ReadJsonFileNamesTheFileProblem) {
  testing::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  // The file reader's error comes through unchanged, without a parse error in its place.
  EXPECT_EQ(ReadJsonFile(dir / "fifo.json").error, "not a file");
  EXPECT_EQ(ReadJsonFile(dir.Write("a.json", R"({"a": 1})")).value["a"], 1);
}

}  // namespace
}  // namespace engine
