/*
 * Checks how a language tag of the device becomes a locale such as en_US. Normalize returns no
 * value for text it can't read, FromDevice picks a locale from the "locale" and "lang" settings
 * and warns when it has to fall back, and GetDefaultLocale reads whichever AndroidLocale a
 * CurrentScope has made current.
 */
#include "engine/platform/android_locale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/current.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AndroidLocale, Normalize) {
  const struct {
    const char* text;
    std::optional<std::string> expected;
  } cases[] = {
      {"en", "en_US"},     {"EN", "en_US"},     {"de", "de_DE"},     {"ja", "ja_JP"},
      {"zh", "zh_CN"},     {"fil", "fil_PH"},   {"haw", "haw"},      {"en-GB", "en_GB"},
      {"en_gb", "en_GB"},  {"pt-BR", "pt_BR"},  {"es-419", "es_419"}, {"zh-TW", "zh_TW"},
      {"", std::nullopt},  {"e", std::nullopt}, {"engl", std::nullopt}, {"en-", std::nullopt},
      {"en-G", std::nullopt}, {"en-GBR", std::nullopt}, {"e1", std::nullopt}, {"en-41", std::nullopt},
      {"English", std::nullopt}, {"zh-Hant-TW", std::nullopt},
  };
  // Case and separator are evened out, so en_gb and en-GB both give en_GB. A bare language gains a
  // region where one is known (ja gives ja_JP) but haw stays bare. A region of two letters or
  // three digits passes, as in es-419, while en-41 and en-GBR don't.
  for (const auto& c : cases) EXPECT_EQ(AndroidLocale::Normalize(c.text), c.expected) << '"' << c.text << '"';
}

TEST(AndroidLocale, FromDevice) {
  const struct {
    DeviceSettings settings;
    const char* expected;
    const char* warning;
  } cases[] = {
      {testing::Settings({}), "en_US", nullptr},
      {testing::Settings({"lang=ru"}), "ru_RU", nullptr},
      {testing::Settings({"lang=pt-BR"}), "pt_BR", nullptr},
      {testing::Settings({"lang=de", "locale=de-AT"}), "de_AT", nullptr},
      {testing::Settings({"lang=fr", "locale=??"}), "fr_FR",
       "PLATFORM: unreadable setting locale=??; the system language is used"},
      {testing::Settings({"lang=Deutsch"}), "en_US", "PLATFORM: no locale for the system language 'Deutsch'; en_US is used"},
  };
  // A readable locale outranks lang, so lang=de with locale=de-AT gives de_AT. An unreadable
  // locale falls back to lang, and an unreadable lang to en_US, each with one warning.
  for (const auto& c : cases) {
    testing::LogCapture log;
    DeviceState device;
    device.Configure(c.settings);
    EXPECT_EQ(AndroidLocale::FromDevice(device).locale(), c.expected);
    if (c.warning)
      EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre(c.warning));
    else
      EXPECT_THAT(log.messages(), IsEmpty());
  }
}

TEST(AndroidLocale, GetDefaultLocaleReadsTheCurrentOne) {
  AndroidLocale standard;
  {
    CurrentScope<AndroidLocale> scope(&standard);
    EXPECT_EQ(AndroidLocale::GetDefaultLocale(), "en_US");
  }
  AndroidLocale german("de_DE");
  CurrentScope<AndroidLocale> scope(&german);
  EXPECT_EQ(AndroidLocale::GetDefaultLocale(), "de_DE");
}

}  // namespace
}  // namespace engine
