// Opening a store whose file is unreadable moves the file (and its siblings) aside with a
// logged error and starts fresh; a file that merely cannot be opened now is left alone.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/detail/prefs_move_aside.h"
#include "engine/core/sqlite_prefs_store.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::string kTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID;";

// Runs sql on a database of our own; keepWal leaves its -wal file unmerged at close.
void ExecSql(const fs::path& file, const std::string& sql, bool keepWal = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Name -> bytes of every file in dir.
std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    files[entry.path().filename().string()] = testing::ReadFile(entry.path());
  return files;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "prefs.db.corrupt-YYYYMMDD-HHMMSS", optionally followed by "-N"; siblings do not match.
bool IsMovedAsideStore(std::string_view name) {
  constexpr std::string_view kPrefix = "prefs.db.corrupt-";
  if (!name.starts_with(kPrefix)) return false;
  std::string_view rest = name.substr(kPrefix.size());
  if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' || !AllDigits(rest.substr(9, 6)))
    return false;
  rest.remove_prefix(15);
  return rest.empty() || (rest[0] == '-' && AllDigits(rest.substr(1)));
}

std::vector<std::string> MovedAside(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Files(dir))
    if (IsMovedAsideStore(name)) names.push_back(name);
  return names;
}

std::string Garbage(char seed) {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(seed + i * 7);
  return bytes;
}

struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  std::string reason;  // empty: SQLite's own wording, not pinned here
};

TEST(SqlitePrefsStoreRecovery, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  const std::vector<UnreadableCase> cases = {
      {"garbage with a stale wal",
       [](const fs::path& f) {
         testing::WriteFile(f, Garbage('a'));
         testing::WriteFile(f.string() + "-wal", "stale wal");
       },
       "file is not a database"},
      {"foreign database with changes still in its wal",
       [](const fs::path& f) {
         ExecSql(f, "PRAGMA journal_mode=WAL; CREATE TABLE scores (n); INSERT INTO scores VALUES (1);",
                 true);
       },
       "unexpected schema"},
      {"prefs table of another layout",
       [](const fs::path& f) { ExecSql(f, "CREATE TABLE prefs (name TEXT, value);"); },
       "unexpected columns in table prefs"},
      {"value of an unknown kind",
       [](const fs::path& f) { ExecSql(f, kTable + "INSERT INTO prefs VALUES ('volume', 7, 1);"); },
       "unreadable value for key 'volume'"},
      {"int key holding text",
       [](const fs::path& f) { ExecSql(f, kTable + "INSERT INTO prefs VALUES ('level', 0, 'x');"); },
       "unreadable value for key 'level'"},
      {"damaged page",
       [](const fs::path& f) {
         ExecSql(f, kTable + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, 2, "
                             "printf('%.50c', 'v') FROM n;");
         std::string bytes = testing::ReadFile(f);
         ASSERT_GT(bytes.size(), 6u * 4096);
         bytes.replace(5 * 4096, 4096, 4096, '\xab');
         testing::WriteFile(f, bytes);
       },
       ""},
  };

  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const fs::path file = dir / "prefs.db";
    testing::WriteFile(dir / "notes.txt", "not ours");
    c.make(file);
    const std::map<std::string, std::string> before = Files(dir.path());

    testing::LogCapture log;
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    const std::vector<std::string> aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    const std::string head = "PREFS: store " + file.string() + " is unreadable (";
    const std::string tail = "); moved aside to " + (dir / aside[0]).string() + ", starting fresh";
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string message = log.Errors()[0];
    if (c.reason.empty()) {
      EXPECT_TRUE(message.starts_with(head) && message.ends_with(tail)) << message;
    } else {
      EXPECT_EQ(message, head + c.reason + tail);
    }

    const std::map<std::string, std::string> after = Files(dir.path());
    for (const auto& [name, bytes] : before) {
      if (name == "notes.txt") {
        EXPECT_TRUE(after.at(name) == bytes) << name << " was changed";
        continue;
      }
      const std::string moved = aside[0] + name.substr(file.filename().string().size());
      ASSERT_TRUE(after.count(moved)) << name << " was not kept as " << moved;
      if (!name.ends_with("-shm")) {  // the shm is only an index, rebuilt by any reader
        EXPECT_TRUE(after.at(moved) == bytes) << moved << " differs from the original " << name;
      }
    }

    EXPECT_TRUE(store->Keys().empty());
    store->SetInt("after", 1);
    store.reset();
    log.Clear();
    store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("after"), 1);
    EXPECT_TRUE(log.Errors().empty());
  }
}

TEST(SqlitePrefsStoreRecovery, SecondCorruptionIsMovedToItsOwnName) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  testing::WriteFile(file, Garbage('a'));
  ASSERT_NE(SqlitePrefsStore::Open(file), nullptr);
  testing::WriteFile(file, Garbage('b'));
  ASSERT_NE(SqlitePrefsStore::Open(file), nullptr);

  const std::vector<std::string> aside = MovedAside(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> kept = {testing::ReadFile(dir / aside[0]), testing::ReadFile(dir / aside[1])};
  std::sort(kept.begin(), kept.end());
  EXPECT_TRUE(kept == (std::vector<std::string>{Garbage('a'), Garbage('b')}))
      << "moved-aside files do not hold the two corrupt files";
}

TEST(SqlitePrefsStoreRecovery, MovingAsideSkipsEveryTakenName) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  const std::map<std::string, std::string> taken = {
      {"prefs.db.corrupt-STAMP", "older store"},
      {"prefs.db.corrupt-STAMP-2-wal", "older wal"},
  };
  for (const auto& [name, bytes] : taken) testing::WriteFile(dir / name, bytes);
  testing::WriteFile(file, "store");
  testing::WriteFile(file.string() + "-wal", "wal");

  const detail::MovedAside moved = detail::MoveAside(file, "STAMP");
  EXPECT_EQ(moved.path, dir / "prefs.db.corrupt-STAMP-3") << moved.error;
  std::map<std::string, std::string> expected = taken;
  expected["prefs.db.corrupt-STAMP-3"] = "store";
  expected["prefs.db.corrupt-STAMP-3-wal"] = "wal";
  EXPECT_EQ(Files(dir.path()), expected);
}

TEST(SqlitePrefsStoreRecovery, LockedStoreIsLeftAlone) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  SqlitePrefsStore::Open(file)->SetInt("kept", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    testing::LogCapture log;
    EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"PREFS: cannot open store " + file.string() + " (database is locked)"});
    EXPECT_TRUE(MovedAside(dir.path()).empty());
  }
  sqlite3_close(other);

  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("kept"), 1);
}

TEST(SqlitePrefsStoreRecovery, FolderThatCannotBeCreatedGivesNoStore) {
  testing::TempDir dir;
  testing::WriteFile(dir / "data", "a file where the folder should be");
  const fs::path file = dir / "data" / "prefs.db";

  testing::LogCapture log;
  EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.Errors()[0].starts_with("PREFS: cannot create folder " + (dir / "data").string() +
                                          " for store " + file.string() + " ("))
      << log.Errors()[0];
  EXPECT_EQ(testing::ReadFile(dir / "data"), "a file where the folder should be");
}

TEST(SqlitePrefsStoreRecovery, ReadOnlyFolderGivesNoStore) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
  testing::TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
  const fs::path file = dir / "prefs.db";

  testing::LogCapture log;
  EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
  chmod(dir.path().c_str(), 0700);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.Errors()[0].starts_with("PREFS: cannot open store " + file.string() + " ("))
      << log.Errors()[0];
}

}  // namespace
}  // namespace engine
