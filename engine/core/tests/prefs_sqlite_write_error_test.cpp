// A write that SQLite refuses is logged with the key and SQLite's message, and the store
// keeps reporting what is on disk. The failure is made by another connection holding the
// write lock.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/sqlite_prefs_store.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

// Every key with what it reads as in each type.
std::map<std::string, std::string> Contents(const PrefsStore& store) {
  std::map<std::string, std::string> out;
  for (const std::string& key : store.Keys())
    out[key] = std::to_string(store.GetInt(key, -1)) + "|" + std::to_string(store.GetFloat(key, -1.f)) +
               "|" + store.GetString(key, "-");
  return out;
}

struct FailedWrite {
  const char* name;
  std::function<void(PrefsStore&)> write;
  std::string action;  // as logged: "could not <action> in <file> (...)"
};

TEST(SqlitePrefsStoreWriteError, FailedWriteIsLoggedAndChangesNothing) {
  const std::vector<FailedWrite> cases = {
      {"new key", [](PrefsStore& s) { s.SetInt("new", 1); }, "store key 'new'"},
      {"changed value", [](PrefsStore& s) { s.SetInt("level", 9); }, "store key 'level'"},
      {"changed type", [](PrefsStore& s) { s.SetFloat("name", 0.5f); }, "store key 'name'"},
      {"string", [](PrefsStore& s) { s.SetString("level", "x"); }, "store key 'level'"},
      {"delete key", [](PrefsStore& s) { s.DeleteKey("level"); }, "delete key 'level'"},
      {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, "delete all keys"},
  };
  for (const FailedWrite& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 3);
    store->SetString("name", "ann");
    const std::map<std::string, std::string> before = Contents(*store);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
      testing::LogCapture log;
      c.write(*store);
      EXPECT_EQ(log.Errors(), std::vector<std::string>{"PREFS: could not " + c.action + " in " +
                                                       file.string() + " (database is locked)"});
    }
    EXPECT_EQ(Contents(*store), before);
    sqlite3_close(other);

    store.reset();
    store = SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Contents(*store), before) << "the file does not match what the store reported";

    c.write(*store);
    EXPECT_NE(Contents(*store), before) << "the store did not recover once the lock was gone";
  }
}

}  // namespace
}  // namespace engine
