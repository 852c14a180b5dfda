// On a full disk the store still opens with every saved value, says plainly that changes cannot
// be saved, refuses each write with a logged error and writes again once there is space. The
// full disk is SQLite's own file layer refusing to grow any file (tests/full_disk_vfs.h).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/sqlite_prefs_store.h"
#include "engine/core/tests/full_disk_vfs.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes level=3 and name=ann as the store does; a killed program leaves them in its -wal only.
void Saved(const fs::path& file, bool killed) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // SQLite normally merges the -wal into the database and deletes it when the last connection
  // closes. This switch prevents that, so the rows stay in the log.
  if (killed) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The second column is the kind of the value: the row with 0 is read back as an int, the one
  // with 2 as a string.
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind "
                         "INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES ('level', 0, 3), "
                         "('name', 2, 'ann');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

// One state of the store on disk. make runs while there is still space, as it has to write files
// itself.
struct FullDiskCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

TEST(SqlitePrefsStoreFullDisk, SavedValuesAreReadAndWritesResumeWithSpace) {
  const std::vector<FullDiskCase> cases = {
      {"closed store", [](const fs::path& f) { Saved(f, false); }},
      {"killed with values in its log", [](const fs::path& f) { Saved(f, true); }},
      {"killed, its -shm gone",
       [](const fs::path& f) {
         Saved(f, true);
         // The -shm is an index to the -wal that SQLite can rebuild, but not into a file that may
         // not grow. The values must be readable all the same.
         fs::remove(f.string() + "-shm");
       }},
  };
  for (const FullDiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const fs::path file = dir / "prefs.db";
    c.make(file);
    // Declared before store, so the store is destroyed first, while this file layer still exists.
    testing::FullDiskVfs disk;
    disk.SetFull(true);

    testing::LogCapture log;
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_EQ(store->GetString("name"), "ann");
    // Compared after both reads, so it also shows that reading adds no error to the one from Open.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"PREFS: store " + file.string() +
                                                     " cannot be written (the disk is full): the saved values are "
                                                     "read, but changes cannot be saved until it can be written again"});
    // Clearing leaves only the refused write in the next comparison.
    log.Clear();
    store->SetInt("level", 4);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"PREFS: could not store key 'level' in " + file.string() +
                                                     " (database or disk is full)"});
    EXPECT_EQ(store->GetInt("level"), 3) << "a refused write changes nothing";

    disk.SetFull(false);
    log.Clear();
    // The same open store takes this write, with no reopening after space came back.
    store->SetInt("level", 5);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    EXPECT_EQ(store->GetInt("level"), 5);
    // Closes the old store before the file is opened again. A plain assignment would run Open
    // first and have two stores on one file.
    store.reset();
    store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("level"), 5);
    EXPECT_EQ(store->GetString("name"), "ann");
    // The log was last cleared before the write of 5, so this covers the close and the second Open
    // too.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
  }
}

TEST(SqlitePrefsStoreFullDisk, NoNewStoreCanBeMadeOnAFullDisk) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  testing::FullDiskVfs disk;
  disk.SetFull(true);
  testing::LogCapture log;
  EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
  // Stops the test here if nothing was logged, since the next check reads the first error.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.Errors()[0].starts_with("PREFS: cannot open store " + file.string() + " (")) << log.Errors()[0];
  EXPECT_FALSE(fs::exists(file)) << "no empty store file is left behind";
}

}  // namespace
}  // namespace engine
