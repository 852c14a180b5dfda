// The sample's walkthrough is played by the quest program on one data folder and killed with
// SIGKILL at random moments, a hundred times in a row. After every kill the store opens without
// an error, the game starts and continues in the room the store names, and no checkpoint or
// inventory key stored before the kill is lost (a set checkpoint stays set).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/quest/app.h"
#include "engine/core/detail/prefs_db.h"
#include "engine/core/sqlite_prefs_store.h"
#include "engine/testing/temp_dir.h"

extern char** environ;

namespace quest_app {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 100;

fs::path Content() { return QUEST_DEFAULT_CONTENT; }

constexpr const char* kNewGame = "tap @CanvasForUi/MainMenu/NewGame";
constexpr const char* kContinue = "tap @CanvasForUi/MainMenu/Continue";

// The walkthrough without its expectations, every gesture skipped when its object is gone, so
// that it plays on from any progress; with a continue point it enters the game by Continue.
std::string PlayScript(bool continuePoint) {
  std::ifstream in(Content() / "scripts/walkthrough.qs");
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.rfind("expect", 0) == 0) continue;
    if (continuePoint && line == kNewGame) line = kContinue;
    const bool gesture = line.rfind("tap ", 0) == 0 || line.rfind("drag ", 0) == 0 || line.rfind("hold ", 0) == 0;
    out += (gesture ? "try " : "") + line + "\n";
  }
  return out;
}

// Checkpoints and inventory keys with their values, and the continue point (empty: none).
struct Progress {
  std::map<std::string, int> flags;
  std::string savedScene;
};

// The store's progress; `problem` tells why the file did not open as a sound store (a damaged
// one would be moved aside by the game and its progress lost), empty when it did.
Progress Read(const fs::path& data, std::string& problem) {
  Progress p;
  problem.clear();
  if (!fs::exists(data / "prefs.db")) return p;  // killed before the game made its store
  engine::detail::PrefsDb db = engine::detail::OpenPrefsDb(data / "prefs.db");
  problem = db.status == engine::detail::PrefsDbStatus::Ok ? "" : "store not opened: " + db.reason;
  if (!problem.empty()) return p;
  for (const std::string& key : db.values.SortedKeys())
    if (key.rfind("CHECKPOINT_", 0) == 0 || key.rfind("ITEMS_", 0) == 0) p.flags[key] = db.values.GetInt(key, 0);
  p.savedScene = db.values.GetString("SavedScene", "");
  return p;
}

// What of `before` is missing or unset in `after`, as text; empty when nothing went back.
std::string Lost(const Progress& before, const Progress& after) {
  std::string lost;
  for (const auto& [key, value] : before.flags) {
    auto it = after.flags.find(key);
    if (it == after.flags.end())
      lost += " " + key + " (gone)";
    else if (key.rfind("CHECKPOINT_", 0) == 0 && value == 1 && it->second != 1)
      lost += " " + key + " (unset)";
  }
  if (!before.savedScene.empty() && after.savedScene.empty()) lost += " SavedScene (gone)";
  return lost;
}

// The checkpoint of the walkthrough's last "expect pref CHECKPOINT_... 1": set, the run reached its end.
std::string LastCheckpoint() {
  std::ifstream in(Content() / "scripts/walkthrough.qs");
  std::string line, last;
  const std::string expect = "expect pref ";
  while (std::getline(in, line))
    if (line.rfind(expect + "CHECKPOINT_", 0) == 0 && line.size() > expect.size() + 2 && line.ends_with(" 1"))
      last = line.substr(expect.size(), line.size() - expect.size() - 2);
  return last;
}

bool Complete(const Progress& p) {
  static const std::string last = LastCheckpoint();
  auto it = p.flags.find(last);
  return !last.empty() && it != p.flags.end() && it->second == 1;
}

// Runs the quest program on the play script and kills it after `delay`; false when it could not
// be started.
bool PlayAndKill(const fs::path& data, const fs::path& script, std::chrono::microseconds delay, bool& killed) {
  std::string content = Content().string(), dataArg = data.string(), scriptArg = script.string();
  const char* argv[] = {QUEST_PROGRAM, "--headless", "--content", content.c_str(), "--data", dataArg.c_str(),
                        "--script", scriptArg.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, QUEST_PROGRAM, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  const auto until = Clock::now() + delay;
  int status = 0;
  killed = false;
  while (Clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  killed = kill(pid, SIGKILL) == 0;
  waitpid(pid, &status, 0);
  return true;
}

// Starts the game on the data folder and checks the menu: with a continue point Continue enters
// the room it names, without one the menu offers no Continue.
std::string ContinueCheck(const fs::path& data, const fs::path& scriptFile, const std::string& room) {
  if (room.empty())
    std::ofstream(scriptFile) << "wait 1.2\nexpect scene MainMenu\nexpect active CanvasForUi/MainMenu/Continue false\nquit\n";
  else
    std::ofstream(scriptFile) << "wait 1.2\nexpect scene MainMenu\n" << kContinue << "\nwait 2.5\nexpect scene " << room
                              << "\nwait 0.5\nquit\n";
  Options o;
  o.content = Content();
  o.data = data;
  o.headless = true;
  o.script = scriptFile;
  o.device = {"reachable=0"};  // the ad priority download waits instead of failing
  QuestApp app(o);
  if (int code = app.Run(); code != 0) return "continue run exited " + std::to_string(code);
  for (const engine::LogMessage& m : app.history())
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception ||
        m.type == engine::LogType::Assert)
      return "error logged: " + m.text;
  return "";
}

TEST(WalkthroughKill, ProgressSurvivesKillsAtRandomMoments) {
  TempDir dir("quest-kill");
  const fs::path data = dir.path() / "data", play = dir.path() / "play.qs", check = dir.path() / "check.qs";
  std::ofstream(play) << PlayScript(false);

  // Whole runs first: they tell how long a walkthrough takes here. The shorter of two is taken,
  // so that a first run slowed by a busy machine does not put most kill moments after the end.
  std::chrono::microseconds whole = std::chrono::minutes(5);
  std::string problem;
  for (int run = 0; run < 2; ++run) {
    const auto start = Clock::now();
    bool killed = false;
    ASSERT_TRUE(PlayAndKill(data, play, std::chrono::minutes(5), killed));
    ASSERT_FALSE(killed) << "the walkthrough did not finish in five minutes";
    whole = std::min(whole, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
    ASSERT_TRUE(Complete(Read(data, problem))) << "the walkthrough does not reach its last checkpoint " << problem;
    fs::remove_all(data);
  }

  bool killed = false;
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // A run from saved progress is shorter than a whole one (headless frames do not wait for the
  // clock), so kill moments come from the first half of a whole run.
  std::uniform_int_distribution<long long> moment(0, whole.count() / 2);
  Progress before;
  int killedMidRun = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
    if (Complete(before)) {
      // A new game on the same store, as the menu's New game makes it.
      auto store = engine::SqlitePrefsStore::Open(data / "prefs.db");
      ASSERT_TRUE(store);
      store->DeleteAll();
      before = {};
    }
    std::ofstream(play) << PlayScript(!before.savedScene.empty());
    ASSERT_TRUE(PlayAndKill(data, play, std::chrono::microseconds(moment(random)), killed));
    killedMidRun += killed;
    Progress afterKill = Read(data, problem);
    ASSERT_EQ(problem, "") << "after the kill";
    ASSERT_EQ(Lost(before, afterKill), "") << "lost by the kill";
    ASSERT_EQ(ContinueCheck(data, check, afterKill.savedScene), "");
    Progress afterContinue = Read(data, problem);
    ASSERT_EQ(problem, "") << "after the restart";
    ASSERT_EQ(Lost(afterKill, afterContinue), "") << "lost by the restart";
    before = afterContinue;
  }
  std::printf("walkthrough: %lld ms; %d of %d runs killed before their end\n",
              static_cast<long long>(whole.count() / 1000), killedMidRun, kRounds);
  // Many kill moments land inside a run (how many varies with the load and the progress).
  EXPECT_GT(killedMidRun, kRounds / 10);
}

}  // namespace
}  // namespace quest_app
