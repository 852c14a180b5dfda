// The sample's walkthrough is played by the quest program on one data folder and killed with
// SIGKILL at random moments, a hundred times in a row. After every kill the store opens without
// an error, the game starts and continues in the room the store names, and no checkpoint or
// inventory key stored before the kill is lost (a set checkpoint stays set). Kill moments are
// counted in lines of the program's log, not in time, so they land alike on any machine; a run
// from saved progress starts at the part of the walkthrough for the room it continues in.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/quest/app.h"
#include "engine/core/detail/prefs_db.h"
#include "engine/core/sqlite_prefs_store.h"
#include "engine/testing/temp_dir.h"

extern char** environ;

namespace quest_app {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;

constexpr int kRounds = 100;
// The latest kill moment, in log lines from the start of a run.
constexpr long long kMaxKillLine = 400;

fs::path Content() { return QUEST_DEFAULT_CONTENT; }

constexpr const char* kNewGame = "tap @CanvasForUi/MainMenu/NewGame";
constexpr const char* kContinue = "tap @CanvasForUi/MainMenu/Continue";

// The walkthrough without its expectations, every gesture skipped when its object is gone, so
// that it plays on from any progress. With a continue point it enters the game by Continue and
// goes on from the first part of the walkthrough that plays in that room (all of it when none
// does), so that a run's length follows the room it starts in, not the walkthrough's.
std::string PlayScript(const std::string& continueIn) {
  std::ifstream in(Content() / "scripts/walkthrough.qs");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t resume = lines.size();
  if (!continueIn.empty()) {
    const auto newGame = std::find(lines.begin(), lines.end(), kNewGame);
    const auto room = std::find(newGame, lines.end(), "expect scene " + continueIn);
    if (newGame != lines.end() && room != lines.end()) resume = static_cast<std::size_t>(room - lines.begin());
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (!continueIn.empty() && line == kNewGame) {
      out += std::string("try ") + kContinue + "\nwait 3\n";
      if (resume < lines.size()) i = resume;
      continue;
    }
    if (line.rfind("expect", 0) == 0) continue;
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

// Runs the quest program on the play script and kills it once it has written `killAt` lines of
// its log. The log goes through a pipe of one page that is no longer read from then on, so the
// program gets at most a few lines further before the kill, however fast the machine is.
// `lines` counts the lines read; `killed` tells whether the kill ended the run. False when the
// program could not be started.
bool PlayAndKill(const fs::path& data, const fs::path& script, long long killAt, bool& killed, long long& lines) {
  std::string content = Content().string(), dataArg = data.string(), scriptArg = script.string();
  const char* argv[] = {QUEST_PROGRAM, "--headless", "--content", content.c_str(), "--data", dataArg.c_str(),
                        "--script", scriptArg.c_str(), nullptr};
  int log[2];
  if (pipe2(log, O_CLOEXEC) != 0) return false;
  fcntl(log[1], F_SETPIPE_SZ, 4096);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, log[1], 2);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, QUEST_PROGRAM, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(log[1]);
  if (rc != 0) {
    close(log[0]);
    return false;
  }
  lines = 0;
  char buffer[4096];
  while (lines < killAt) {
    const ssize_t n = read(log[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the program has ended
    lines += std::count(buffer, buffer + n, '\n');
  }
  if (lines >= killAt) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  close(log[0]);
  killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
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
  std::ofstream(play) << PlayScript("");

  // A whole run first: it must reach the end, and its log tells how far a run goes.
  std::string problem;
  bool killed = false;
  long long whole = 0;
  ASSERT_TRUE(PlayAndKill(data, play, std::numeric_limits<long long>::max(), killed, whole));
  ASSERT_FALSE(killed);
  ASSERT_TRUE(Complete(Read(data, problem))) << "the walkthrough does not reach its last checkpoint " << problem;
  fs::remove_all(data);

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // Kill moments from the first half of a whole run (a run from saved progress is shorter), at
  // most a start and a room's worth of lines in: each round takes the progress on from where the
  // last one left it, so the rounds pass through every room however long the walkthrough grows.
  std::uniform_int_distribution<long long> moment(1, std::clamp(whole / 2, 1LL, kMaxKillLine));
  Progress before;
  int killedMidRun = 0;
  std::map<std::string, int> rooms;  // rounds that ended with each continue point
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
    if (Complete(before)) {
      // A new game on the same store, as the menu's New game makes it.
      auto store = engine::SqlitePrefsStore::Open(data / "prefs.db");
      ASSERT_TRUE(store);
      store->DeleteAll();
      before = {};
    }
    std::ofstream(play) << PlayScript(before.savedScene);
    long long lines = 0;
    ASSERT_TRUE(PlayAndKill(data, play, moment(random), killed, lines));
    killedMidRun += killed;
    Progress afterKill = Read(data, problem);
    ASSERT_EQ(problem, "") << "after the kill";
    ASSERT_EQ(Lost(before, afterKill), "") << "lost by the kill";
    ASSERT_EQ(ContinueCheck(data, check, afterKill.savedScene), "");
    Progress afterContinue = Read(data, problem);
    ASSERT_EQ(problem, "") << "after the restart";
    ASSERT_EQ(Lost(afterKill, afterContinue), "") << "lost by the restart";
    before = afterContinue;
    ++rooms[before.savedScene.empty() ? "(none)" : before.savedScene];
  }
  std::string reached;
  for (const auto& [room, rounds] : rooms) reached += " " + room + " " + std::to_string(rounds);
  std::printf("walkthrough: %lld log lines; %d of %d runs killed before their end; rounds by room:%s\n", whole,
              killedMidRun, kRounds, reached.c_str());
  // Many kill moments land inside a run (how many varies with the progress).
  EXPECT_GT(killedMidRun, kRounds / 10);
}

}  // namespace
}  // namespace quest_app
