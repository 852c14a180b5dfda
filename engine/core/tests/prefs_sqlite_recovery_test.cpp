// Opening a damaged store keeps every row that reads and moves the file (and its siblings)
// aside with a logged error; a file that is no store starts fresh; a file that merely cannot be
// opened now is left alone.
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

// The layout the store accepts as its own: a file made with it opens in place without an error.
// Cases about other layouts write their own CREATE TABLE.
const std::string kTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID;";

// Runs sql on a database of our own; keepWal leaves its -wal file unmerged at close.
void ExecSql(const fs::path& file, const std::string& sql, bool keepWal = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Stays null when the statement succeeds. The check before streaming it covers that, and
  // sqlite3_free accepts null.
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Name -> bytes of every file in dir.
std::map<std::string, std::string> Files(const fs::path& dir) {
  // The map sorts by name, so comparing two listings does not depend on the order in which the
  // directory yields them.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    files[entry.path().filename().string()] = testing::ReadFile(entry.path());
  return files;
}

// Empty text counts as no number, which makes a name that ends in a bare "-" fail.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "prefs.db.corrupt-YYYYMMDD-HHMMSS", optionally followed by "-N"; siblings do not match.
bool IsMovedAsideStore(std::string_view name) {
  constexpr std::string_view kPrefix = "prefs.db.corrupt-";
  if (!name.starts_with(kPrefix)) return false;
  std::string_view rest = name.substr(kPrefix.size());
  // The stamp is 8 digits, a dash and 6 digits, 15 characters in all. The length is tested first
  // because the index and the substr calls after it rely on it.
  if (rest.size() < 15 || !AllDigits(rest.substr(0, 8)) || rest[8] != '-' || !AllDigits(rest.substr(9, 6)))
    return false;
  rest.remove_prefix(15);
  // A rest of "-2" passes. "-2-wal" does not, because "2-wal" is not all digits, and that keeps
  // siblings out.
  return rest.empty() || (rest[0] == '-' && AllDigits(rest.substr(1)));
}

// The names a store was moved aside to (its siblings may have moved without it).
std::vector<std::string> MovedAside(const fs::path& dir) {
  // Each store name is listed once, however many of its files are there. A -wal left without its
  // main file still counts, because its suffix is cut off before the name is tested.
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Files(dir)) {
    std::string stem = name;
    for (std::string_view suffix : {"-wal", "-shm", "-journal"})
      if (stem.ends_with(suffix) && IsMovedAsideStore(stem.substr(0, stem.size() - suffix.size())))
        stem.resize(stem.size() - suffix.size());
    // Names such as notes.txt or prefs.db fail the pattern and are passed over.
    if (IsMovedAsideStore(stem) && std::find(names.begin(), names.end(), stem) == names.end())
      names.push_back(stem);
  }
  return names;
}

// The same seed gives the same 3000 bytes, so a test can build them again to compare instead of
// keeping a copy.
std::string Garbage(char seed) {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(seed + i * 7);
  return bytes;
}

// Every key with its type and value.
std::map<std::string, std::string> Contents(const PrefsStore& store) {
  std::map<std::string, std::string> out;
  for (const std::string& key : store.Keys()) {
    // A getter returns the default when the key holds another type, so two different defaults give
    // equal results only for a stored value. For 'level' both calls give 3. For 'name' they give 1
    // and 2, then 1.f and 2.f, which leaves string.
    if (store.GetInt(key, 1) == store.GetInt(key, 2)) out[key] = "int " + std::to_string(store.GetInt(key));
    else if (store.GetFloat(key, 1.f) == store.GetFloat(key, 2.f)) out[key] = "float " + std::to_string(store.GetFloat(key));
    else out[key] = "string " + store.GetString(key);
  }
  return out;
}

// Three good rows; each case adds its damage after them.
const std::string kGoodRows =
    kTable + "INSERT INTO prefs VALUES ('level', 0, 3), ('name', 2, 'ann'), ('volume', 1, 1056964608);";
// What Contents returns for the good rows. Kind 1 stores a float as its bits, and 1056964608 is
// 0x3F000000, the bits of 0.5.
const std::map<std::string, std::string> kGood = {
    {"level", "int 3"}, {"name", "string ann"}, {"volume", "float " + std::to_string(0.5f)}};

// One damaged or healthy file together with what opening it must log and keep. make writes the
// file before the log is captured.
struct StoreCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  // Logged errors in order; {F} is the store, {A} where it was moved aside, and a text between
  // {*} and the end of its line is SQLite's own wording, not pinned here.
  std::vector<std::string> errors;
  // The complete contents expected after opening, empty where the store starts without values.
  std::map<std::string, std::string> kept;
  bool keptSubset = false;  // the damage may take some rows with it: what is kept is right
};

// The store's cases: a store that reads is used in place; one with bad rows or extra schema is
// moved aside and rebuilt from every row that reads; one that is no store at all is moved aside
// and a fresh one starts; data visibly gone is said.
TEST(SqlitePrefsStoreRecovery, EveryRowThatReadsIsKeptAndEveryLossIsSaid) {
  // Both endings close the parenthesis that a case opens with its reason, giving "is damaged
  // (unexpected schema); moved aside to" and so on.
  const std::string damaged = "); moved aside to {A}, every value that reads is kept";
  const std::string fresh = "); moved aside to {A}, starting fresh";
  auto dropped = [](const std::string& key, const std::string& why) {
    return "PREFS: dropped key '" + key + "' of store {F} (" + why + ")";
  };
  // The inner lambda copies sql, because the parameter is gone by the time the case runs.
  auto rows = [](const std::string& sql) { return [sql](const fs::path& f) { ExecSql(f, kGoodRows + sql); }; };
  // In the case with bad values of every kind, 4294967296 is 2 to the 32nd and does not fit an
  // int. 2143289344 is 0x7FC00000, the bits of a NaN, and 2139095040 is 0x7F800000, the bits of
  // infinity. The errors for dropped keys come first, in key order, and the verdict on the whole
  // store comes last.
  const std::vector<StoreCase> cases = {
      {"healthy store", rows(""), {}, kGood},
      {"value of an unknown kind",
       rows("INSERT INTO prefs VALUES ('mode', 7, 1);"),
       {dropped("mode", "unknown kind 7"), "PREFS: store {F} is damaged (unreadable rows" + damaged},
       kGood},
      {"bad values of every kind",
       rows("INSERT INTO prefs VALUES ('a', 0, 'x'), ('b', 0, x'00'), ('c', 0, 4294967296), ('d', 1, 'fast'), "
            "('e', 1, 2143289344), ('f', 1, 2139095040), ('g', 1, -1), ('h', 2, 5), ('i', 0, 1.5);"),
       {dropped("a", "int key holding text"), dropped("b", "int key holding a blob"),
        dropped("c", "int value beyond range"), dropped("d", "float key holding text"),
        dropped("e", "float value not finite"), dropped("f", "float value not finite"),
        dropped("g", "float value beyond range"), dropped("h", "string key holding an integer"),
        dropped("i", "int key holding a real"), "PREFS: store {F} is damaged (unreadable rows" + damaged},
       kGood},
      {"extra column",
       [](const fs::path& f) {
         // The three known columns still read, so all rows are kept even though the file itself is
         // moved aside.
         ExecSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL, "
                    "note) WITHOUT ROWID; INSERT INTO prefs VALUES ('level', 0, 3, 'x'), ('name', 2, 'ann', 1), "
                    "('volume', 1, 1056964608, NULL);");
       },
       {"PREFS: store {F} is damaged (unexpected columns in table prefs" + damaged},
       kGood},
      {"extra index", rows("CREATE INDEX by_kind ON prefs (kind);"),
       {"PREFS: store {F} is damaged (unexpected schema" + damaged}, kGood},
      {"trigger", rows("CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;"),
       {"PREFS: store {F} is damaged (unexpected schema" + damaged}, kGood},
      {"extra table with a bad row",
       rows("CREATE TABLE scores (n); INSERT INTO prefs VALUES ('x', 0, 'x');"),
       {dropped("x", "int key holding text"), "PREFS: store {F} is damaged (unexpected schema" + damaged}, kGood},
      {"view", rows("CREATE VIEW names AS SELECT key FROM prefs;"),
       {"PREFS: store {F} is damaged (unexpected schema" + damaged}, kGood},
      {"damaged page",
       [](const fs::path& f) {
         // Writes key1 to key2000, each holding fifty times the letter v, so that the table
         // spreads over many pages and losing one cannot take everything.
         ExecSql(f, kTable + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, 2, "
                             "printf('%.50c', 'v') FROM n;");
         std::string bytes = testing::ReadFile(f);
         ASSERT_GT(bytes.size(), 6u * 4096);
         // Overwrites bytes 20480 to 24575, the sixth page of 4096, and leaves the file length as
         // it was. The size check before it makes sure that this page exists and is not the last.
         bytes.replace(5 * 4096, 4096, 4096, '\xab');
         testing::WriteFile(f, bytes);
       },
       {"PREFS: store {F} is damaged ({*}"},
       {},
       true},
      {"garbage with a stale wal",
       [](const fs::path& f) {
         // The -wal has to move along with the garbage, or it would lie beside the fresh store
         // under that store's name.
         testing::WriteFile(f, Garbage('a'));
         testing::WriteFile(f.string() + "-wal", "stale wal");
       },
       {"PREFS: store {F} is unreadable (file is not a database" + fresh},
       {}},
      {"foreign database with changes still in its wal",
       [](const fs::path& f) {
         // Keeping the -wal lets the byte comparison further down show that the foreign log was
         // moved as it stood and not merged by the attempt to open it.
         ExecSql(f, "PRAGMA journal_mode=WAL; CREATE TABLE scores (n); INSERT INTO scores VALUES (1);", true);
       },
       {"PREFS: store {F} is unreadable (unexpected schema" + fresh},
       {}},
      {"prefs table of another layout", [](const fs::path& f) { ExecSql(f, "CREATE TABLE prefs (name TEXT, value);"); },
       {"PREFS: store {F} is unreadable (unexpected columns in table prefs" + fresh}, {}},
      {"file deleted, its log left",
       [](const fs::path& f) {
         // A log cannot be read without its database, so the rows are lost although their bytes
         // remain. Only the siblings can then be moved, which is why MovedAside also finds names
         // by them.
         ExecSql(f, "PRAGMA journal_mode=WAL;" + kGoodRows, true);
         fs::remove(f);
       },
       {"PREFS: store {F} is unreadable (the file is gone but its log is left: the values it held are lost" + fresh},
       {}},
      {"file cut to nothing", [](const fs::path& f) { testing::WriteFile(f, ""); },
       {"PREFS: store {F} is empty: the values it held are lost"}, {}},
      {"table dropped", rows("DROP TABLE prefs;"), {"PREFS: store {F} has no table prefs: the values it held are lost"},
       {}},
  };

  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const fs::path file = dir / "prefs.db";
    // A bystander in the same folder, which must keep its name and bytes in every case.
    testing::WriteFile(dir / "notes.txt", "not ours");
    c.make(file);
    // Taken before Open, as the record of what the moved files must still contain.
    const std::map<std::string, std::string> before = Files(dir.path());

    testing::LogCapture log;
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    const std::vector<std::string> aside = MovedAside(dir.path());
    // The verdict is the last expected error. Only "is damaged" and "is unreadable" mean a move: a
    // store that is empty or lacks its table is used where it lies.
    const bool movedAside = !c.errors.empty() && (c.errors.back().find(" is damaged (") != std::string::npos ||
                                                  c.errors.back().find(" is unreadable (") != std::string::npos);
    ASSERT_EQ(aside.size(), movedAside ? 1u : 0u);
    const std::vector<std::string> errors = log.Errors();
    // Equal counts are required before the loop, which reads both lists by the same index.
    ASSERT_EQ(errors.size(), c.errors.size()) << (errors.empty() ? "" : errors.back());
    for (std::size_t i = 0; i < c.errors.size(); ++i) {
      std::string expected = c.errors[i];
      // Replaces the first occurrence of each mark, which is enough as no expected text holds one
      // twice.
      for (auto [mark, value] : {std::pair<std::string, std::string>{"{F}", file.string()},
                                 {"{A}", movedAside ? (dir / aside[0]).string() : ""}})
        if (auto at = expected.find(mark); at != std::string::npos) expected.replace(at, mark.size(), value);
      const std::string& got = errors[i];
      // Only the part in front of the mark is compared, so anything written behind it would go
      // unchecked.
      if (auto wild = expected.find("{*}"); wild != std::string::npos)
        EXPECT_TRUE(got.starts_with(expected.substr(0, wild))) << got;
      else
        EXPECT_EQ(got, expected);
    }

    const std::map<std::string, std::string> after = Files(dir.path());
    for (const auto& [name, bytes] : before) {
      if (name == "notes.txt") {
        EXPECT_TRUE(after.at(name) == bytes) << name << " was changed";
        continue;
      }
      // A store used in place may be written by Open, so its bytes are not compared.
      if (!movedAside) continue;
      // Cutting the 8 characters of "prefs.db" leaves the suffix: "prefs.db-wal" must now be the
      // new name followed by "-wal", and the store itself is the new name alone.
      const std::string moved = aside[0] + name.substr(file.filename().string().size());
      ASSERT_TRUE(after.count(moved)) << name << " was not kept as " << moved;
      if (!name.ends_with("-shm")) {  // the shm is only an index, rebuilt by any reader
        EXPECT_TRUE(after.at(moved) == bytes) << moved << " differs from the original " << name;
      }
    }

    std::map<std::string, std::string> kept = Contents(*store);
    // Which rows a broken page takes is not fixed, so only the values of those that survived are
    // checked. Setting kept to the expected map then lets the general comparison pass.
    if (c.keptSubset) {
      for (const auto& [key, value] : kept) EXPECT_EQ(value, "string " + std::string(50, 'v')) << key;
      kept = c.kept;
    }
    EXPECT_EQ(kept, c.kept);
    // Writing and opening once more shows that the result is a working store and that the damage
    // is not found a second time.
    store->SetInt("after", 1);
    // Closes the file before it is opened again; assigning straight away would open it while the
    // old store is still alive.
    store.reset();
    log.Clear();
    store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("after"), 1);
    if (!c.keptSubset) {
      // The one key more is "after", so rows that were dropped must not reappear.
      EXPECT_EQ(store->Keys().size(), c.kept.size() + 1) << "nothing else came back";
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
  }
}

TEST(SqlitePrefsStoreRecovery, SecondCorruptionIsMovedToItsOwnName) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  testing::WriteFile(file, Garbage('a'));
  // The returned store is a temporary that closes at the end of this statement, before the file is
  // overwritten.
  ASSERT_NE(SqlitePrefsStore::Open(file), nullptr);
  testing::WriteFile(file, Garbage('b'));
  ASSERT_NE(SqlitePrefsStore::Open(file), nullptr);

  const std::vector<std::string> aside = MovedAside(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> kept = {testing::ReadFile(dir / aside[0]), testing::ReadFile(dir / aside[1])};
  // The names need not tell which file came first, so the contents are sorted. 'a' is the first
  // byte of one and 'b' of the other, which fixes the order.
  std::sort(kept.begin(), kept.end());
  EXPECT_TRUE(kept == (std::vector<std::string>{Garbage('a'), Garbage('b')}))
      << "moved-aside files do not hold the two corrupt files";
}

TEST(SqlitePrefsStoreRecovery, MovingAsideSkipsEveryTakenName) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  // The plain name is taken by a store and "-2" only by a -wal. The store and its log must share
  // one name, so a single taken sibling rules that number out and "-3" is the first free one.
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
  // Comparing the whole folder also shows that nothing is left under the old names and that the
  // older files are untouched.
  EXPECT_EQ(Files(dir.path()), expected);
}

TEST(SqlitePrefsStoreRecovery, LockedStoreIsLeftAlone) {
  testing::TempDir dir;
  const fs::path file = dir / "prefs.db";
  // The store closes at the end of this statement, so the only lock later on is the one held by
  // the other connection.
  SqlitePrefsStore::Open(file)->SetInt("kept", 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The transaction is left open on purpose, as its lock lasts until the connection closes.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    testing::LogCapture log;
    EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"PREFS: cannot open store " + file.string() + " (database is locked)"});
    // A lock passes, so it must not be taken for damage: moving the file away would pull it from
    // under the program using it.
    EXPECT_TRUE(MovedAside(dir.path()).empty());
  }
  // Closing rolls back the open transaction and frees the lock, after which the same file opens
  // with its value intact.
  sqlite3_close(other);

  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("kept"), 1);
}

TEST(SqlitePrefsStoreRecovery, FolderThatCannotBeCreatedGivesNoStore) {
  testing::TempDir dir;
  // A plain file has the name of the folder that the store needs, so creating the folder must
  // fail.
  testing::WriteFile(dir / "data", "a file where the folder should be");
  const fs::path file = dir / "data" / "prefs.db";

  testing::LogCapture log;
  EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.Errors()[0].starts_with("PREFS: cannot create folder " + (dir / "data").string() +
                                          " for store " + file.string() + " ("))
      << log.Errors()[0];
  // The file in the way must not be replaced to make room for the folder.
  EXPECT_EQ(testing::ReadFile(dir / "data"), "a file where the folder should be");
}

TEST(SqlitePrefsStoreRecovery, ReadOnlyFolderGivesNoStore) {
  // Permission bits do not stop root, so the failure could not be provoked.
  if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
  testing::TempDir dir;
  // Mode 0500 allows listing and entering the folder but not creating files in it.
  ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
  const fs::path file = dir / "prefs.db";

  testing::LogCapture log;
  EXPECT_EQ(SqlitePrefsStore::Open(file), nullptr);
  // Gives write permission back before the ASSERT below, which may leave the test early, so that
  // the folder can be cleaned up.
  chmod(dir.path().c_str(), 0700);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.Errors()[0].starts_with("PREFS: cannot open store " + file.string() + " ("))
      << log.Errors()[0];
}

}  // namespace
}  // namespace engine
