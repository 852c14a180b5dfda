// QuestApp: the quest program. It builds the engine context over the content root and the data
// folder, starts the first scene of the build order and runs frames (headless with a fixed step),
// feeding the script's commands between frames. Run() returns the exit code: 0, 1 when an
// expectation failed, content is broken (--check) or the data folder is in use by another
// program, 2 for a script that cannot be read or a line that cannot be played.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/quest/options.h"
#include "app/quest/script.h"
#include "engine/core/context.h"
#include "engine/input/fwd.h"
#include "engine/math/vector2.h"

namespace quest_app {

class QuestApp {
 public:
  // In the data folder; held while the program runs.
  static constexpr const char* kLockFile = "quest.lock";
  explicit QuestApp(Options options);
  ~QuestApp();
  int Run();
  // Everything the engine logged since the last start.
  const std::vector<engine::LogMessage>& history() const { return history_; }

 private:
  int Check();
  bool Start();
  // Quits the running context, clears the game's static state and drops the context.
  void Stop();
  void Frame();
  int RunScript(const Script& script);
  // Runs one command; returns an exit code to stop with, or -1 to go on.
  int Execute(const ScriptLine& line);
  int Fail(const ScriptLine& line, const std::string& found);
  // A line that cannot be played as written (exit code 2).
  int Unplayable(const ScriptLine& line, const std::string& why);
  // Why a screen point is not on the screen, if one of them is not.
  std::optional<std::string> OffScreen(std::initializer_list<engine::Vector2> points) const;
  bool Running() const;
  // Locates the gesture's points, hands it to the input simulator and runs frames until it is
  // done; `give` gets the points on the screen and returns why the gesture was refused, or none.
  using GestureGiver =
      std::function<std::optional<std::string>(engine::InputSimulator&, const std::vector<engine::Vector2>&)>;
  int Gesture(const ScriptLine& line, const std::vector<ScreenPoint>& points, const GestureGiver& give);
  bool TakeScreenshot(const std::string& file);

  Options options_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::PrefsStore> freshPrefs_;  // the store of a --fresh run, kept over restarts
  std::unique_ptr<engine::Context> context_;
  std::vector<engine::LogMessage> history_;
  std::string scriptName_;
  long long framesRun_ = 0;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace quest_app
