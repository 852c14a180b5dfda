/*
 * Calls the static Prefs functions and checks which PrefsStore they reach. A CurrentScope makes
 * the given store the current one until the scope ends, after which the test looks into that store
 * directly. Without such a scope a write is reported as an assertion.
 */
#include "engine/core/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/memory_prefs_store.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

TEST(Prefs, EveryCallGoesToTheCurrentStore) {
  MemoryPrefsStore store;
  {
    CurrentScope<PrefsStore> scope(&store);
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 0.5f);
    Prefs::SetString("s", "text");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("i"), 3);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(Prefs::GetString("s"), "text");
    // The key holds a float, so reading it as an int gives the default that was passed.
    EXPECT_EQ(Prefs::GetInt("f", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("s"));
    EXPECT_FALSE(Prefs::HasKey("gone"));
  }
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"f", "i", "s"}));
  EXPECT_FALSE(DefaultInstance<PrefsStore>().HasKey("i"));

  CurrentScope<PrefsStore> scope(&store);
  Prefs::DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
}

TEST(Prefs, WithoutAContextAWriteIsAnAssertion) {
  testing::LogCapture log;
  Prefs::SetString("prefs-front-test", "v");
  EXPECT_THAT(log.Texts(LogType::Assert),
              ::testing::ElementsAre(::testing::HasSubstr("PrefsStore: used without an engine context")));
  // Takes the key out again so that it does not stay behind for other tests.
  Prefs::DeleteKey("prefs-front-test");
}

}  // namespace
}  // namespace engine
