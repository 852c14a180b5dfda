/*
 * Drives real viewers in a test world by logging through engine::Debug, then reads back the active
 * rows, the clipboard and the listener's static list. MakeViewer assembles the object tree by
 * hand, and Shown reduces a viewer to the texts of its active rows, in pool order. The listener is
 * shared between viewers, so two of the tests check what one viewer does to another.
 */
#include "devtools/log_viewer/log_messages_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/log_viewer/log_messages_listener.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A viewer with a row template (three texts and an icon) and a detail view.
class LogViewer : public ::testing::Test {
 protected:
  // gtest builds a new fixture, and so a new world, for each test; the tests that index
  // messages[0] need the static list to start empty.
  engine::testing::TestWorld world{devtools_test::Options()};

  LogMessageUi* MakeRow(const char* name, engine::GameObject* parent) {
    auto* row = world.CreateWith<LogMessageUi>(name, parent);
    row->text = world.CreateWith<engine::Text>("Text", &row->gameObject());
    row->timeText = world.CreateWith<engine::Text>("Time", &row->gameObject());
    row->logTypeText = world.CreateWith<engine::Text>("Type", &row->gameObject());
    row->logTypeIcon = world.CreateWith<engine::Image>("Icon", &row->gameObject());
    return row;
  }
  LogMessagesUi* MakeViewer(bool active = true) {
    engine::GameObject* root = world.CreateObject("Viewer");
    // Kept inactive while it is assembled: OnEnable starts the capture and hides the detail view,
    // so the references must be set before activation.
    root->SetActive(false);
    auto* viewer = root->AddComponent<LogMessagesUi>();
    engine::GameObject* list = world.CreateObject("List", root);
    viewer->template_ = MakeRow("Row", list);
    viewer->template_->gameObject().SetActive(false);
    viewer->zoomed = MakeRow("Zoomed", root);
    root->SetActive(active);
    return viewer;
  }
  static std::vector<std::string> Shown(const LogMessagesUi& viewer) {
    std::vector<std::string> texts;
    // Pool rows that are hidden keep their old text, so inactive ones must be left out.
    for (LogMessageUi* row : viewer.rows())
      if (row->gameObject().activeSelf()) texts.push_back(row->text->text);
    return texts;
  }
};

TEST_F(LogViewer, CapturesFromTheFirstEnabledViewerAndShowsNewestFirst) {
  engine::Debug::Log("before");
  LogMessagesUi* viewer = MakeViewer();
  engine::Debug::Log("one");
  engine::Debug::LogWarning("two");
  engine::Debug::LogError("three");
  EXPECT_THAT(Shown(*viewer), ElementsAre("three", "two", "one")) << "'before' was never captured";
  EXPECT_EQ(viewer->rows()[0]->logTypeText->text, "Error");
  EXPECT_EQ(viewer->rows()[0]->logTypeIcon->color, engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(viewer->rows()[1]->logTypeIcon->color, engine::Color(1, 235.f / 255.f, 4.f / 255.f, 0.5f));
  EXPECT_FALSE(viewer->zoomed->gameObject().activeSelf());
}

TEST_F(LogViewer, FiltersHideTypesAndKeepTheOrderOfTheRest) {
  LogMessagesUi* viewer = MakeViewer();
  engine::Debug::Log("log");
  engine::Debug::LogWarning("warning");
  engine::Debug::LogError("error");
  engine::Debug::LogException(std::string_view("exception"));
  viewer->ShowLogs(false);
  viewer->ShowWarnings(false);
  EXPECT_THAT(Shown(*viewer), ElementsAre("exception", "error"));
  // Including warnings again brings the old one back, since filtering leaves the captured list
  // alone.
  viewer->ShowWarnings(true);
  EXPECT_THAT(Shown(*viewer), ElementsAre("exception", "error", "warning"));
}

TEST_F(LogViewer, ThePoolOnlyGrowsAndHidesTheRowsNotNeeded) {
  LogMessagesUi* viewer = MakeViewer();
  for (int i = 0; i < 10; ++i) engine::Debug::Log("line " + std::to_string(i));
  viewer->Clear();
  for (int i = 0; i < 3; ++i) engine::Debug::Log("again " + std::to_string(i));
  // Ten lines grew the pool to 10; after Clear, three lines fill rows 0 to 2 and the other seven
  // stay hidden.
  EXPECT_EQ(viewer->rows().size(), 10u);
  EXPECT_THAT(Shown(*viewer), ElementsAre("again 2", "again 1", "again 0"));
}

TEST_F(LogViewer, ADestroyedViewerStopsTheCaptureAndTheNextOneResumesIt) {
  LogMessagesUi* first = MakeViewer();
  engine::Debug::Log("seen");
  engine::Destroy(&first->gameObject());
  // The destruction has taken effect once this step is done, so OnDestroy has called Stop.
  world.Step();
  EXPECT_FALSE(LogMessagesListener::Started());
  engine::Debug::Log("lost");
  LogMessagesUi* second = MakeViewer();
  engine::Debug::Log("seen again");
  // "seen" survives because Stop ends the capture without emptying the list; "lost" came while no
  // logger was subscribed.
  EXPECT_THAT(Shown(*second), ElementsAre("seen again", "seen"));
}

TEST_F(LogViewer, ClearInOneViewerEmptiesEveryViewer) {
  LogMessagesUi* a = MakeViewer();
  LogMessagesUi* b = MakeViewer();
  engine::Debug::Log("shared");
  ASSERT_THAT(Shown(*b), ElementsAre("shared"));
  a->Clear();
  // The second viewer is not notified by the first one's Clear, so it must redraw before the
  // check.
  b->UpdateMessages();
  EXPECT_THAT(Shown(*b), IsEmpty());
}

TEST_F(LogViewer, CopiesTheShownMessagesNewestFirstAndSkipsAnEmptyCopy) {
  LogMessagesUi* viewer = MakeViewer();
  engine::Clipboard::SetText("untouched");
  viewer->CopyToClipboard();
  EXPECT_EQ(engine::Clipboard::text(), "untouched") << "nothing captured";

  engine::Debug::Log("first");
  engine::Debug::LogWarning("second");
  const auto& captured = LogMessagesListener::messages;
  viewer->CopyToClipboard();
  // The captured list is oldest first, so index 1 comes before index 0 in the copied text.
  EXPECT_EQ(engine::Clipboard::text(), captured[1].ToString() + "\n" + captured[0].ToString() + "\n");
  EXPECT_THAT(captured[1].ToString(), testing::MatchesRegex("[0-9]+/[0-9]+/[0-9]{4} [0-9]+:[0-9]{2}:[0-9]{2} [AP]M WARNING\nsecond\n"));

  for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error, engine::LogType::Assert,
                    engine::LogType::Exception})
    viewer->Exclude(type);
  engine::Clipboard::SetText("untouched");
  // Two messages are still captured, so this reaches the blank check rather than the early return
  // on an empty list.
  viewer->CopyToClipboard();
  EXPECT_EQ(engine::Clipboard::text(), "untouched") << "every type excluded";
}

TEST_F(LogViewer, ARowSwapsBetweenMessageAndStackAndZoomsIntoTheDetailView) {
  LogMessagesUi* viewer = MakeViewer();
  engine::Debug::Log("message");
  LogMessageUi* row = viewer->rows()[0];
  row->SwapText();
  EXPECT_EQ(row->text->text, LogMessagesListener::messages[0].stackTrace);
  row->SwapText();
  EXPECT_EQ(row->text->text, "message");
  row->Zoom();
  EXPECT_TRUE(viewer->zoomed->gameObject().activeSelf());
  // The same message is set up with the last Setup argument false for the detail view and true for
  // the rows, which is what changes the time text.
  EXPECT_THAT(viewer->zoomed->timeText->text, testing::HasSubstr(" - ")) << "date and time in the detail view";
  EXPECT_THAT(row->timeText->text, testing::Not(testing::HasSubstr(" - ")));
  viewer->HideZoom();
  EXPECT_FALSE(viewer->zoomed->gameObject().activeSelf());
}

}  // namespace
