// The PrefsStore contract, run against every store. Reopen() reloads a persistent store from
// its file, so each check after it also shows what was written to disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/memory_prefs_store.h"
#include "engine/core/sqlite_prefs_store.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/temp_dir.h"

namespace engine {
namespace {

// Open ignores the path and gives a new, empty store each time. Reopening would therefore lose the
// values that the tests still expect, which is why kPersistent is false here.
struct MemoryBackend {
  static constexpr bool kPersistent = false;
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path&) {
    return std::make_unique<MemoryPrefsStore>();
  }
};

// Every Open under the same folder names the same prefs.db, so a second store finds what the first
// one wrote.
struct SqliteBackend {
  static constexpr bool kPersistent = true;
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& dir) {
    return SqlitePrefsStore::Open(dir / "prefs.db");
  }
};

template <class Backend>
class PrefsStoreContract : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test dereferences a null
  // store_ through store().
  void SetUp() override {
    store_ = Backend::Open(dir_.path());
    ASSERT_NE(store_, nullptr);
  }

  // Ends the old store before the next one opens the file, so later reads can't be answered from
  // the old object. It does nothing for a store that is not persistent. A failed ASSERT leaves
  // only this function; the calling test goes on.
  void Reopen() {
    if constexpr (Backend::kPersistent) {
      store_.reset();
      store_ = Backend::Open(dir_.path());
      ASSERT_NE(store_, nullptr);
    }
  }

  // The reference ends with the store behind it, so a caller must fetch it again after Reopen().
  PrefsStore& store() { return *store_; }

 private:
  // Declared before store_ and so destroyed after it: the store is closed while its folder object
  // still exists.
  testing::TempDir dir_;
  std::unique_ptr<PrefsStore> store_;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsStoreContract, Backends);

enum class Kind { Int, Float, String };
constexpr Kind kKinds[] = {Kind::Int, Kind::Float, Kind::String};
const char* Name(Kind k) { return k == Kind::Int ? "int" : k == Kind::Float ? "float" : "string"; }

// ExpectHolds repeats these three values, so change both together. 1.5 has an exact float form,
// which lets the check compare with ==.
void SetAs(PrefsStore& store, std::string_view key, Kind kind) {
  switch (kind) {
    case Kind::Int: store.SetInt(key, 42); break;
    case Kind::Float: store.SetFloat(key, 1.5f); break;
    case Kind::String: store.SetString(key, "text"); break;
  }
}

// Reads key as every kind: the stored kind gives the set value, the others the default.
void ExpectHolds(const PrefsStore& store, std::string_view key, Kind held) {
  EXPECT_TRUE(store.HasKey(key));
  // The defaults differ from the values SetAs writes, so a fallback can't pass for a hit. For a
  // key held as Float the three reads give -7, 1.5 and "default".
  EXPECT_EQ(store.GetInt(key, -7), held == Kind::Int ? 42 : -7);
  EXPECT_EQ(store.GetFloat(key, -7.f), held == Kind::Float ? 1.5f : -7.f);
  EXPECT_EQ(store.GetString(key, "default"), held == Kind::String ? "text" : "default");
}

TYPED_TEST(PrefsStoreContract, MissingKeyGivesCallersDefault) {
  PrefsStore& s = this->store();
  EXPECT_FALSE(s.HasKey("missing"));
  EXPECT_EQ(s.GetInt("missing"), 0);
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_EQ(s.GetFloat("missing"), 0.f);
  EXPECT_EQ(s.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("missing"), "");
  EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
}

TYPED_TEST(PrefsStoreContract, EachKeyHoldsOneValueOfTheLastSetType) {
  std::vector<std::pair<std::string, Kind>> expected;
  // Three kinds in both places give nine keys, such as "int-then-float". Pairs like "int-then-int"
  // also cover a plain overwrite.
  for (Kind first : kKinds) {
    for (Kind second : kKinds) {
      const std::string key = std::string(Name(first)) + "-then-" + Name(second);
      SetAs(this->store(), key, first);
      SetAs(this->store(), key, second);
      expected.emplace_back(key, second);
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as set" : "after reopen");
    for (const auto& [key, kind] : expected) {
      SCOPED_TRACE(key);
      ExpectHolds(this->store(), key, kind);
    }
    // Nine keys after eighteen sets: the second set must replace the first even when the kind
    // changes.
    EXPECT_EQ(this->store().Keys().size(), expected.size());
    // The first pass reads the store that took the writes and the second reads the reopened one.
    // For MemoryBackend both passes read the same object.
    this->Reopen();
  }
}

TYPED_TEST(PrefsStoreContract, StringsAndKeysRoundTripByteForByte) {
  // The strings with a zero byte inside are built with their length. Without it "a\0b" would be
  // cut to "a" and the case would test nothing.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"quotes", R"(it's "quoted")"},
      {"sql-value", "x'); DROP TABLE prefs; --"},
      {"'; DROP TABLE prefs; --", "sql in the key"},
      {"ключ/鍵 ✓", "значение ✓ 🎲"},
      {"", "empty key"},
      {"line\nbreak", "two\nlines"},
      {"nul-value", std::string("a\0b", 3)},
      {std::string("nul\0key", 7), "nul in the key"},
  };
  for (const auto& [key, value] : cases) this->store().SetString(key, value);

  // Keys() must come back in byte order. The empty key is first, and "nul\0key" stands before
  // "nul-value" because byte 0 sorts below '-'.
  std::vector<std::string> keys;
  for (const auto& c : cases) keys.push_back(c.first);
  std::sort(keys.begin(), keys.end());

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as set" : "after reopen");
    for (const auto& [key, value] : cases) EXPECT_EQ(this->store().GetString(key, "?"), value) << key;
    EXPECT_EQ(this->store().Keys(), keys);
    this->Reopen();
  }
}

TYPED_TEST(PrefsStoreContract, NumbersKeepTheirExactValueAndBits) {
  const std::vector<int> ints = {0, -1, 1, INT_MIN, INT_MAX};
  using F = std::numeric_limits<float>;
  // 0.1f has no exact binary form, -0.f differs from 0.f only in its sign bit, and denorm_min()
  // and min() / 4 are subnormal. A store that rounds through short text or flushes small values to
  // zero would fail here.
  const std::vector<float> floats = {
      0.1f, 0.f, -0.f, F::denorm_min(), F::min() / 4, F::min(), F::max(), -F::max(),
  };
  for (std::size_t i = 0; i < ints.size(); ++i) this->store().SetInt("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i)
    this->store().SetFloat("f" + std::to_string(i), floats[i]);

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as set" : "after reopen");
    // The default 12345 is in neither list, so a missing key can't look like a match.
    for (std::size_t i = 0; i < ints.size(); ++i)
      EXPECT_EQ(this->store().GetInt("i" + std::to_string(i), 12345), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      const float got = this->store().GetFloat("f" + std::to_string(i), 12345.f);
      // Compared as bits because -0.f == 0.f is true, so a lost sign would go unnoticed with ==.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i]))
          << "float #" << i << " read back as " << got;
    }
    this->Reopen();
  }
}

TYPED_TEST(PrefsStoreContract, FloatsThatAreNotFiniteAreRefusedWithTheirKey) {
  using F = std::numeric_limits<float>;
  // The last value is a NaN with its sign bit set and payload bits of its own, so the check can't
  // rest on one NaN pattern.
  const std::vector<float> refused = {F::infinity(), -F::infinity(), F::quiet_NaN(),
                                      std::bit_cast<float>(0xffc12345u)};
  // "speed" has a value before the loop and "new" has none, so a refusal is tried both as an
  // overwrite and as a first write.
  this->store().SetFloat("speed", 1.5f);
  for (float value : refused) {
    // A new capture per value keeps the count below at this round's two errors.
    testing::LogCapture log;
    this->store().SetFloat("speed", value);
    this->store().SetFloat("new", value);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Errors()[0].starts_with("PREFS: refused key 'speed': the float ")) << log.Errors()[0];
    EXPECT_TRUE(log.Errors()[1].ends_with(" is not finite")) << log.Errors()[1];
  }
  this->Reopen();
  EXPECT_EQ(this->store().GetFloat("speed", -1.f), 1.5f) << "the stored value stays";
  EXPECT_FALSE(this->store().HasKey("new"));
}

TYPED_TEST(PrefsStoreContract, DeletesAreKept) {
  // A pointer rather than a reference, since it has to be set again after each Reopen().
  PrefsStore* s = &this->store();
  s->SetInt("a", 1);
  s->SetFloat("b", 2.f);
  s->SetString("c", "3");
  s->DeleteKey("b");
  // Deleting an absent key must leave the others alone, as the key list below shows.
  s->DeleteKey("missing");
  this->Reopen();
  s = &this->store();
  EXPECT_EQ(s->Keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(s->HasKey("b"));
  EXPECT_EQ(s->GetFloat("b", -1.f), -1.f);

  s->DeleteAll();
  EXPECT_TRUE(s->Keys().empty());
  this->Reopen();
  s = &this->store();
  EXPECT_TRUE(s->Keys().empty());
  EXPECT_FALSE(s->HasKey("a"));

  // An emptied and reopened store must still take writes and keep them.
  s->SetInt("a", 5);
  this->Reopen();
  EXPECT_EQ(this->store().GetInt("a"), 5);
}

}  // namespace
}  // namespace engine
