/*
 * Exercises the console and both frame-rate meters in a test world with the UI installed, judging
 * by texts, labels and log entries. One helper builds the consoles and holds back their start
 * until the fields are set. Time advances by hand, so the expected rates follow from the chosen
 * step lengths.
 */
#include "devtools/console/ui_console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "devtools/console/show_fps.h"
#include "devtools/console/simple_fps_meter.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/core/time.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace {

engine::testing::TestWorldOptions WithUi() {
  engine::testing::TestWorldOptions options = devtools_test::Options({"screen=1080x1920"});
  options.install = [](engine::Context& context) { engine::InstallUi(context); };
  return options;
}

class ConsoleTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{WithUi()};

  UiConsole* MakeConsole(UiConsole::InitMode mode) {
    engine::GameObject* root = world.CreateObject("Console");
    // Adding the component to an inactive object delays Awake; on an active one, Init could run
    // before the line prefab and the root are set and make no lines.
    root->SetActive(false);
    auto* console = root->AddComponent<UiConsole>();
    console->initMode = mode;
    engine::GameObject* line = world.CreateObject("Line", root);
    line->AddComponent<engine::Text>();
    line->SetActive(false);
    console->linePfb = line;
    console->linesRoot = &world.CreateObject("Lines", root)->transform();
    root->SetActive(true);
    return console;
  }
  static std::string Line(const UiConsole& console, int i) {
    return console.lines()[static_cast<std::size_t>(i)]->GetComponent<engine::Text>()->text;
  }
};

TEST_F(ConsoleTest, TheOldestLineFallsOffTheTopAndEveryLineIsLogged) {
  UiConsole* console = MakeConsole(UiConsole::InitMode::Awake);
  ASSERT_EQ(console->lines().size(), 22u);
  for (int i = 1; i <= 23; ++i) console->WriteLine("line " + std::to_string(i));
  EXPECT_EQ(Line(*console, 0), "line 2");
  EXPECT_EQ(Line(*console, 21), "line 23");
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), testing::Contains("line 23"));
  EXPECT_EQ(UiConsole::inst.get(), console);
}

TEST_F(ConsoleTest, AConsoleStartingLateInitialisesWhenItsObjectStarts) {
  UiConsole* console = MakeConsole(UiConsole::InitMode::Start);
  EXPECT_TRUE(console->lines().empty());
  world.Step();
  EXPECT_EQ(console->lines().size(), 22u);
}

TEST_F(ConsoleTest, OnlyTheFirstConsoleReplaysTheBufferedLines) {
  UiConsole::linesBuffer->push_back("early");
  UiConsole* first = MakeConsole(UiConsole::InitMode::Awake);
  // The first console has already dropped the buffer, so this one gets only blank rows, yet it
  // takes over inst.
  UiConsole* second = MakeConsole(UiConsole::InitMode::Awake);
  EXPECT_EQ(Line(*first, 21), "early");
  EXPECT_EQ(Line(*second, 21), "");
  EXPECT_FALSE(UiConsole::linesBuffer.has_value());
  EXPECT_EQ(UiConsole::inst.get(), second) << "the last console to initialise";
}

TEST_F(ConsoleTest, ShowFpsCountsTheOtherFramesOfEachSecond) {
  auto* label = world.CreateWith<engine::Text>("Fps");
  auto* meter = label->gameObject().AddComponent<ShowFPS>();
  meter->text = label;
  // 125 frames of 1/60 s last about 2.08 s, enough for a full interval; of its 60 frames one
  // writes the label, leaving 59.
  world.StepFrames(125, 1.f / 60.f);
  EXPECT_EQ(label->text, "fps: 59");
}

TEST_F(ConsoleTest, SimpleFpsMeterDrawsASquareLabelSizedByTheScreenWidth) {
  world.CreateWith<SimpleFpsMeter>("Meter");
  world.Step(0.02f);
  ASSERT_EQ(engine::ImmediateGui::current()->labels().size(), 1u);
  const auto& label = engine::ImmediateGui::current()->labels()[0];
  // The side is 1080 / 8 = 135, the font size 1080 / 18 = 60 and the text 1 / 0.02 = 50.
  EXPECT_EQ(label.rect, engine::Rect(0, 0, 135, 135));
  EXPECT_EQ(label.style.fontSize, 60);
  EXPECT_TRUE(label.style.bold);
  EXPECT_EQ(label.style.alignment, engine::TextAnchor::MiddleLeft);
  EXPECT_EQ(label.text, "50");
}

TEST_F(ConsoleTest, SimpleFpsMeterReadsTheSmallestIntWhileTheGameIsPaused) {
  auto* meter = world.CreateWith<SimpleFpsMeter>("Meter");
  // A time scale of 0 makes the frame time 0, so the rate is infinite.
  engine::Time::SetTimeScale(0);
  world.Step();
  EXPECT_EQ(meter->fps(), std::numeric_limits<int>::min());
}

}  // namespace
