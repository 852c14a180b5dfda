/*
 * Runs the program in-process with the option that lists components, captures what it prints, and
 * looks for fragments of three entries.
 */
#include "app/quest/component_list.h"

#include <gtest/gtest.h>

#include <string>

#include "app/quest/app.h"

namespace quest_app {
namespace {

TEST(ComponentList, TheOptionListsAComponentWithItsFieldsAndOperations) {
  Options o;
  o.listComponents = true;
  ::testing::internal::CaptureStdout();
  const int code = QuestApp(o).Run();
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  // The newline in front makes the name start a line, and one unbroken string fixes the order of
  // the lines.
  EXPECT_NE(out.find("\nSceneTimer\n  field seconds\n  field scene\n  field onElapsed\n  operation Restart()\n"),
            std::string::npos)
      << out.substr(0, 2000);
  EXPECT_NE(out.find("GameObject\n  operation SetActive(bool)\n"), std::string::npos);
  EXPECT_NE(out.find("\nTapRelay\n  field onClick\n"), std::string::npos);
}

}  // namespace
}  // namespace quest_app
