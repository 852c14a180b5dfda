/*
 * Checks a host page with no real page behind it. Calls and scripts sent to the page are recorded
 * in two separate histories, each holding at most kHistory entries. Calls from the page happen
 * when a test injects them, and then reach the onCall handlers.
 */
#include "engine/platform/inert_host_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(InertHostPage, RecordsOutboundCallsAndNeverCallsBack) {
  InertHostPage page;
  int received = 0;
  page.onCall.Add([&](const std::string&, const std::string&) { ++received; });
  // The calls go through the interface, as game code would make them, while the records are read
  // from the concrete page.
  IHostPage& host = page;
  host.CallPageFunction("gameReady", "{\"level\":3}");
  host.EvalScript("window.location = 'https://example.invalid'");
  host.CallPageFunction("showAd", "");

  ASSERT_EQ(page.calls().size(), 2u);
  EXPECT_EQ(page.calls()[0].name, "gameReady");
  EXPECT_EQ(page.calls()[0].argument, "{\"level\":3}");
  EXPECT_EQ(page.calls()[1].name, "showAd");
  EXPECT_THAT(page.scripts(), ElementsAre("window.location = 'https://example.invalid'"));
  EXPECT_EQ(received, 0);
}

TEST(InertHostPage, KeepsOnlyTheLatestHistory) {
  InertHostPage page;
  // Three more than fit, so entries 0, 1 and 2 drop off the front and "3" becomes the oldest in
  // both histories.
  const int total = static_cast<int>(InertHostPage::kHistory) + 3;
  for (int i = 0; i < total; ++i) {
    page.CallPageFunction("tick", std::to_string(i));
    page.EvalScript(std::to_string(i));
  }
  ASSERT_EQ(page.calls().size(), InertHostPage::kHistory);
  ASSERT_EQ(page.scripts().size(), InertHostPage::kHistory);
  EXPECT_EQ(page.calls().front().argument, "3");
  EXPECT_EQ(page.calls().back().argument, std::to_string(total - 1));
  EXPECT_EQ(page.scripts().front(), "3");
}

TEST(InertHostPage, InjectedCallReachesEveryHandler) {
  testing::LogCapture log;
  InertHostPage page;
  std::vector<std::string> seen;
  // Added first on purpose: the second handler must still run after this one throws. The injected
  // call is inbound, so calls() stays empty.
  page.onCall.Add([](const std::string&, const std::string&) { throw std::runtime_error("bad handler"); });
  page.onCall.Add([&](const std::string& name, const std::string& arg) { seen.push_back(name + "(" + arg + ")"); });
  page.InjectReceivedCall("OnPageVisible", "true");
  EXPECT_THAT(seen, ElementsAre("OnPageVisible(true)"));
  EXPECT_THAT(log.Errors(), ElementsAre("bad handler"));
  EXPECT_THAT(page.calls(), IsEmpty());
}

}  // namespace
}  // namespace engine
