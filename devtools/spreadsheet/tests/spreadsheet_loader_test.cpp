/*
 * Runs the loader against a loopback HTTP server and checks the request it sends, the sheet it
 * delivers and the code it reports. A test calls Serve to set the answer and point the loader's
 * static host at the server, then Load to step a test world until a callback fires. The callbacks
 * store their results in the fixture, where the test reads them. Error texts and cell readers are
 * checked without a world or server.
 */
#include "devtools/spreadsheet/spreadsheet_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "devtools/tests/devtools_test_world.h"
#include "engine/net/network_system.h"
#include "engine/testing/net_test_support.h"

namespace GSImporter {
namespace {

using ::testing::HasSubstr;

// The second row ends in null, to cover an empty cell, and the 5.0 with format "5" covers a number
// read into a text field.
constexpr const char* kSheet = R"({"version":"0.6","reqId":"0","status":"ok","sig":"1","table":{
  "cols":[{"id":"A","label":"key","type":"string"},{"id":"B","label":"value","type":"number"}],
  "rows":[{"c":[{"v":"coins"},{"v":5.0,"f":"5"}]},{"c":[{"v":"empty"},null]}]}})";

// Adds nothing of its own; Load needs a behaviour in the world on which to start the coroutine.
class Runner final : public engine::Behaviour {};

// Loads a sheet from a loopback server answering `body` (or failing) and records the outcome.
class SheetLoad : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{[] {
    engine::testing::TestWorldOptions options = devtools_test::Options();
    // Replaces the install step that Options set, so this world installs the network in place of
    // the input and the developer tools.
    options.install = [](engine::Context& context) { engine::InstallNetwork(context); };
    return options;
  }()};
  engine::testing::LocalHttpServer server;
  std::string requested;
  std::optional<Spreadsheet> sheet;
  std::string sheetName;
  std::optional<std::string> code;

  // The handler outlives this call, so it holds its own copy of `body`. It records the request
  // target as received, still encoded, for tests to compare.
  void Serve(std::string body, int status = 200) {
    server.server().Get(".*", [this, body, status](const httplib::Request& request, httplib::Response& response) {
      requested = request.target;
      response.status = status;
      response.set_content(body, "text/javascript");
    });
    server.Start();
    SpreadsheetLoader::SpreadsheetHost = server.Url("");
  }
  // Returns once either callback has fired, or after five seconds with both results empty, so a
  // lost answer fails the test's checks instead of hanging. A result left from an earlier Load
  // would end the loop at once, so a test that loads twice must reset both first. The short sleep
  // gives the server time to answer between frames.
  void Load(const std::string& id = "doc-1", const std::string& name = "Sheet 1") {
    auto* runner = world.CreateWith<Runner>("Runner");
    runner->StartCoroutine(SpreadsheetLoader::Load(
        id, name, [this](const std::string& n, const Spreadsheet& s) { sheetName = n, sheet = s; },
        [this](const std::string& c) { code = c; }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!sheet && !code && std::chrono::steady_clock::now() < deadline) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The host is static and would otherwise carry over into the next test.
  void TearDown() override { SpreadsheetLoader::SpreadsheetHost = "https://spreadsheets.invalid"; }
};

TEST_F(SheetLoad, CutsTheJsonOutOfItsWrapperAndReadsTheSheet) {
  Serve(std::string("/*O_o*/\ngoogle.visualization.Query.setResponse(") + kSheet + ");");
  Load();
  ASSERT_TRUE(sheet.has_value());
  EXPECT_EQ(requested, "/spreadsheets/d/doc-1/gviz/tq?tqx=out:json&sheet=Sheet%201");
  EXPECT_EQ(sheetName, "Sheet 1");
  EXPECT_EQ(sheet->status, "ok");
  ASSERT_EQ(sheet->table.cols.size(), 2u);
  EXPECT_EQ(sheet->table.cols[1].label, "value");
  ASSERT_EQ(sheet->table.rows.size(), 2u);
  EXPECT_EQ(sheet->table.rows[0].c[1]->f, "5");
  EXPECT_FLOAT_EQ(GSImporterCellExtension::GetAsFloat(*sheet->table.rows[0].c[1]), 5.f);
  EXPECT_TRUE(GSImporterCellExtension::IsNullOrEmpty(sheet->table.rows[1].c[1])) << "an empty cell";
  EXPECT_FALSE(code.has_value());
}

TEST_F(SheetLoad, AnIdCannotReachAnotherPathOfTheService) {
  Serve(std::string("setResponse(") + kSheet + ");");
  // The slashes, "?" and "=" of the id and the "&" of the name must arrive encoded, so that the id
  // stays one path segment and the name one query value.
  Load("../../other?x=1", "a&b");
  EXPECT_EQ(requested, "/spreadsheets/d/..%2F..%2Fother%3Fx%3D1/gviz/tq?tqx=out:json&sheet=a%26b");
}

TEST_F(SheetLoad, AnAnswerOutOfItsWrapperIsAFormatError) {
  // The first body has the opening but ends in ")" without the semicolon; the other two have
  // neither mark.
  for (const char* body : {"setResponse({})", "{}", "<html>sign in</html>"}) {
    code.reset();
    sheet.reset();
    engine::testing::LocalHttpServer one;
    one.server().Get(".*", [body](const httplib::Request&, httplib::Response& r) { r.set_content(body, "text/html"); });
    one.Start();
    SpreadsheetLoader::SpreadsheetHost = one.Url("");
    Load();
    EXPECT_EQ(code, "02") << body;
    EXPECT_FALSE(sheet.has_value()) << body;
  }
}

TEST_F(SheetLoad, TextAfterTheLastWrapperEndStaysAndSpoilsTheJson) {
  // The search for the end runs from the back, so the second ");" is the one cut out. The first
  // one and "junk" stay behind the JSON, and the parser rejects them.
  Serve(std::string("setResponse(") + kSheet + "); ); junk");
  Load();
  EXPECT_EQ(code, "03");
}

TEST_F(SheetLoad, AModelMismatchIsADeserializeError) {
  // This is valid JSON, so parsing succeeds and it is Read that refuses the object standing where
  // a cell's text value belongs.
  Serve(R"(setResponse({"table":{"rows":[{"c":[{"v":{"deep":1}}]}]}});)");
  Load();
  EXPECT_EQ(code, "03");
}

TEST_F(SheetLoad, ATransportFailureIsErrorOneAndTheLogHidesTheDocument) {
  Serve("gone", 404);
  Load("secret-doc");
  EXPECT_EQ(code, "01");
  std::string logged;
  for (const std::string& text : world.log().Texts(engine::LogType::Log)) logged += text;
  // Proves that the failure was logged at all; without it the next check would also pass on an
  // empty log.
  EXPECT_THAT(logged, HasSubstr("GSImporter error:\nSpreadsheet with URL: "));
  EXPECT_THAT(logged, testing::Not(HasSubstr("secret-doc")));
}

TEST(GSImporterErrors, KnownCodesHaveTheirTextsAndOthersAFallback) {
  EXPECT_EQ(Errors::GetErrorText("02"), "Ошибка формата Google таблицы");
  EXPECT_EQ(Errors::GetErrorText("04"), "error code not found");
}

TEST(GSImporterCells, NumbersReadAsNumbersAndAnythingElseAsZero) {
  struct Case {
    std::optional<std::string> v;
    int asInt;
    float asFloat;
  } cases[] = {{"12", 12, 12.f}, {"2.5", 0, 2.5f}, {"abc", 0, 0.f}, {"", 0, 0.f}, {std::nullopt, 0, 0.f}};
  for (const Case& c : cases) {
    Cell cell{c.v, std::nullopt};
    EXPECT_EQ(GSImporterCellExtension::GetAsInt(cell), c.asInt) << c.v.value_or("none");
    EXPECT_FLOAT_EQ(GSImporterCellExtension::GetAsFloat(cell), c.asFloat) << c.v.value_or("none");
  }
  EXPECT_TRUE(GSImporterCellExtension::IsNullOrEmpty(std::nullopt));
  EXPECT_TRUE(GSImporterCellExtension::IsNullOrEmpty(Cell{}));
  EXPECT_FALSE(GSImporterCellExtension::IsNullOrEmpty(Cell{"x", std::nullopt}));
}

}  // namespace
}  // namespace GSImporter
