// A set is durable once it returns: a child process writes and acknowledges keys until it is
// killed with SIGKILL at a random moment; every acknowledged key must be in the reopened store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "engine/core/sqlite_prefs_store.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

// Runs in the forked child and never returns: writes "k<N>" = N and, once each set returned
// and took, writes N to ackFd. Ends only by the kill (or _exit on a failure).
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int ackFd) {
  try {
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
    if (!store) _exit(2);
    for (int n = 0;; ++n) {
      const std::string key = "k" + std::to_string(n);
      store->SetInt(key, n);
      if (store->GetInt(key, -1) != n) _exit(3);
      if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
  } catch (...) {
  }
  _exit(5);
}

// Reads one acknowledgement; false at end of stream.
bool ReadAck(int fd, int& ack) {
  char* out = reinterpret_cast<char*>(&ack);
  std::size_t got = 0;
  while (got < sizeof ack) {
    const ssize_t n = read(fd, out + got, sizeof ack - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

TEST(SqlitePrefsStoreDurability, EveryAcknowledgedSetSurvivesSigkill) {
  testing::TempDir dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> acksBeforeKill(0, 200);

  for (int run = 0; run < 100; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::filesystem::path file = dir / ("run" + std::to_string(run)) / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);

    int last = -1, ack = 0;
    for (int wanted = acksBeforeKill(rng); wanted > 0 && ReadAck(fds[0], ack); --wanted) last = ack;
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    while (ReadAck(fds[0], ack)) last = ack;  // acknowledged before the kill landed
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child ended by itself, status " << status;

    testing::LogCapture log;
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    for (int n = 0; n <= last; ++n)
      ASSERT_EQ(store->GetInt("k" + std::to_string(n), -1), n) << "acknowledged up to " << last;
  }
}

}  // namespace
}  // namespace engine
