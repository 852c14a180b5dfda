// Preference store against plain baselines in the same run: a durable SetInt against a raw
// SQLite upsert (same table, WAL, synchronous=NORMAL, prepared statement), and GetInt against
// a std::unordered_map<std::string, int> lookup of the same keys.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/sqlite_prefs_store.h"

namespace {

namespace fs = std::filesystem;

// Times four loops: writes through the preference store and through a bare prepared statement,
// both over 64 rotating keys, and reads through the store and from a hash map, both over 1,024
// keys. Key strings are built before timing starts, so the loops share the same cheap index
// stepping and differ only in the call measured. Each benchmark that needs a database makes its
// own temporary directory first, so that it is destroyed last, after the database using it has
// closed. The main function pairs the benchmark names for the printed ratios.
class BenchDir {
 public:
  BenchDir() {
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer. The
    // path is kept only on success; an empty path tells the destructor there is nothing to remove.
    std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchDir() {
    // The error_code overload reports a failed removal without throwing, which would end the
    // program if it left a destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would delete the same directory a second time, possibly while the other owner still
  // uses it.
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;

  fs::path File() const { return path_ / "prefs.db"; }

 private:
  fs::path path_;
};

std::vector<std::string> MakeKeys(std::size_t count) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) keys.push_back("player.stat." + std::to_string(i));
  return keys;
}

constexpr std::size_t kWriteKeys = 64;
constexpr std::size_t kReadKeys = 1024;

void BM_SetInt(benchmark::State& state) {
  BenchDir dir;
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir.File());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  engine::PrefsStore& prefs = *store;
  const std::vector<std::string> keys = MakeKeys(kWriteKeys);
  std::size_t i = 0;
  int value = 0;
  for (auto _ : state) {
    // The value grows with each write, so a key never gets the number it already holds: key 0
    // receives 1, then 65, then 129.
    prefs.SetInt(keys[i], ++value);
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SetInt);

void BM_RawSqliteUpsert(benchmark::State& state) {
  BenchDir dir;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  // The chain stops at the first failing step, leaving the statement null if it was never
  // prepared. Finalize and close both accept null, so the cleanup below serves every outcome.
  const bool ready =
      sqlite3_open_v2(dir.File().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) == SQLITE_OK &&
      sqlite3_exec(db,
                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                   "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                   "value NOT NULL) WITHOUT ROWID;",
                   nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(db,
                         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) "
                         "DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
  if (!ready) state.SkipWithError(sqlite3_errmsg(db));
  const std::vector<std::string> keys = MakeKeys(kWriteKeys);
  std::size_t i = 0;
  int value = 0;
  if (ready) {
    for (auto _ : state) {
      const std::string& key = keys[i];
      // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. The key must stay
      // alive and unchanged while bound, which holds because the vector outlives the statement's
      // use.
      sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, 0);
      sqlite3_bind_int(upsert, 3, ++value);
      if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
      // A statement must be reset before its parameters can be bound again for the next key.
      sqlite3_reset(upsert);
      i = (i + 1) % keys.size();
    }
  }
  // The statement goes first: sqlite3_close refuses to close a connection that still has
  // unfinalized statements.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsert);

void BM_GetInt(benchmark::State& state) {
  BenchDir dir;
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir.File());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  const std::vector<std::string> keys = MakeKeys(kReadKeys);
  // Filling the store before the timed loop means each lookup asks for a key that was written, as
  // in the map benchmark.
  for (std::size_t k = 0; k < keys.size(); ++k) store->SetInt(keys[k], static_cast<int>(k));
  const engine::PrefsStore& prefs = *store;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs.GetInt(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_GetInt);

void BM_UnorderedMapLookup(benchmark::State& state) {
  const std::vector<std::string> keys = MakeKeys(kReadKeys);
  std::unordered_map<std::string, int> map;
  for (std::size_t k = 0; k < keys.size(); ++k) map[keys[k]] = static_cast<int>(k);
  std::size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(keys[i]);
    benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_UnorderedMapLookup);

}  // namespace

int main(int argc, char** argv) {
  // Each entry is the printed name, the feature and the baseline. The last two must match the
  // registered benchmark names, or the ratio prints n/a and the exit code is 1. With 300 ns
  // against 200 ns the line ends in 1.50.
  return bench::RunWithRatios(argc, argv, {{"prefs_set", "BM_SetInt", "BM_RawSqliteUpsert"},
                                           {"prefs_get", "BM_GetInt", "BM_UnorderedMapLookup"}});
}
