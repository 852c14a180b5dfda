/*
 * Checks that a lock file admits one holder, is freed both by its owner's destruction and by a
 * killed process, and reports a folder it cannot create.
 */
#include "engine/core/data_folder_lock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/testing/temp_dir.h"

namespace engine {
namespace {

TEST(DataFolderLock, OneHolderAtATime) {
  testing::TempDir dir;
  // The data folder does not exist yet, so Acquire has to create it.
  const auto file = dir / "data/quest.lock";
  std::string error;
  auto first = DataFolderLock::Acquire(file, error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(DataFolderLock::Acquire(file, error), nullptr);
  EXPECT_EQ(error, "in use by another program");
  first.reset();
  EXPECT_NE(DataFolderLock::Acquire(file, error), nullptr) << "released with its holder";
}

TEST(DataFolderLock, AProcessKilledWhileHoldingItLeavesItFree) {
  testing::TempDir dir;
  const auto file = dir / "quest.lock";
  // The child reports over this pipe once it has tried the lock, so the parent does not test too
  // early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string childError;
    auto held = DataFolderLock::Acquire(file, childError);
    char c = held ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    // The child waits here until SIGKILL, so no destructor releases the lock.
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  std::string error;
  EXPECT_EQ(DataFolderLock::Acquire(file, error), nullptr);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The child has been waited for by now; kill alone may return before the process has ended.
  EXPECT_NE(DataFolderLock::Acquire(file, error), nullptr) << error;
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsNamed) {
  testing::TempDir dir;
  // A regular file stands where a folder is needed, so creating the path must fail.
  testing::WriteFile(dir / "file", "x");
  std::string error;
  EXPECT_EQ(DataFolderLock::Acquire(dir / "file/sub/quest.lock", error), nullptr);
  EXPECT_EQ(error.rfind("cannot create the folder", 0), 0u) << error;
}

}  // namespace
}  // namespace engine
