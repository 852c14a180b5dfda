// QuestApp: the quest program. It builds the engine context over the content root and the data
// folder, starts the first scene of the build order and runs frames (headless with a fixed step),
// feeding the script's commands between frames. Run() returns the exit code: 0, 1 when an
// expectation failed or content is broken (--check), 2 for a script that cannot be read.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/quest/options.h"
#include "app/quest/script.h"
#include "engine/core/context.h"
#include "engine/input/fwd.h"

namespace quest_app {

class QuestApp {
 public:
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
  bool Running() const;
  // Hands a gesture to the input simulator and runs frames until it is done; `give` returns
  // why the gesture could not be given, or none.
  int Gesture(const ScriptLine& line,
              const std::function<std::optional<std::string>(engine::InputSimulator&)>& give);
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
