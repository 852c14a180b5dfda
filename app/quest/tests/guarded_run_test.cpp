/*
 * Feeds GuardedRun a body that returns and two that throw, and compares the exit code and the text
 * written to the given stream with a table.
 */
#include "app/quest/guarded_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quest_app {
namespace {

TEST(GuardedRun, AnEscapingErrorBecomesOneLineAndExitCodeOne) {
  struct Case {
    const char* name;
    std::function<int()> body;
    int code;
    std::string printed;
  };
  const std::vector<Case> cases{
      {"returns", [] { return 2; }, 2, ""},
      {"standard error", []() -> int { throw std::runtime_error("content root unreadable"); }, 1,
       "quest: error: content root unreadable\n"},
      {"anything else", []() -> int { throw 7; }, 1, "quest: error of unknown kind\n"},
  };
  for (const Case& c : cases) {
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(GuardedRun(c.body, err), c.code) << c.name;
    // Any output has left the position at its end; reading from there would find nothing, and a
    // stream needs repositioning between writing and reading.
    std::rewind(err);
    std::string printed;
    for (int ch; (ch = std::fgetc(err)) != EOF;) printed += static_cast<char>(ch);
    std::fclose(err);
    EXPECT_EQ(printed, c.printed) << c.name;
  }
}

}  // namespace
}  // namespace quest_app
