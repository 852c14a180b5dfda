/*
 * Follows device configuration from "key=value" text through DeviceSettings into a DeviceState,
 * and on to the static Application, Screen and Clipboard calls that read the context's device.
 * Parsing stores raw text, and unreadable values show up only when a typed read or Configure looks
 * at them. Such a value gives one warning and leaves the default in place. The Configured helper
 * joins the two steps for the DeviceState tests.
 */
#include "engine/core/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/tests/print.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// The text is split at the first equals sign, so "url=a=b" gives the key url and the value a=b. An
// empty value is accepted, while an empty key or a text without the sign is refused.
TEST(DeviceSettings, ParsesKeyEqualsValue) {
  struct Case {
    const char* text;
    bool ok;
    const char* key;
    const char* value;
  };
  for (Case c : {Case{"lang=de", true, "lang", "de"}, Case{"ads.fill=0.5", true, "ads.fill", "0.5"},
                 Case{"url=a=b", true, "url", "a=b"}, Case{"empty=", true, "empty", ""}, Case{"=x", false, "", ""},
                 Case{"novalue", false, "novalue", ""}}) {
    DeviceSettings s;
    EXPECT_EQ(s.Parse(c.text), c.ok) << c.text;
    // A refused text must store nothing. Has is what separates "empty=" from "novalue", since Get
    // gives an empty string for both.
    EXPECT_EQ(s.Has(c.key), c.ok) << c.text;
    EXPECT_EQ(s.Get(c.key), c.value) << c.text;
  }
}

TEST(DeviceSettings, TypedReadsFallBackOnUnreadableValues) {
  DeviceSettings s;
  // In "nan=abc" the word nan is just the key. "12x" checks that a number must fill the whole
  // value instead of being read as 12.
  for (const char* a : {"n=12", "bad=12x", "f=0.25", "nan=abc", "yes=on", "no=0", "maybe=perhaps"}) s.Parse(a);
  EXPECT_EQ(s.GetInt("n", -1), 12);
  EXPECT_EQ(s.GetInt("bad", -1), -1);
  EXPECT_EQ(s.GetInt("missing", -1), -1);
  EXPECT_FLOAT_EQ(s.GetFloat("f", 0), 0.25f);
  EXPECT_FLOAT_EQ(s.GetFloat("nan", 9), 9);
  // The fallbacks here and on the next line are the opposite of the stored values, so passing
  // proves that the text was read.
  EXPECT_TRUE(s.GetBool("yes", false));
  EXPECT_FALSE(s.GetBool("no", true));
  EXPECT_TRUE(s.GetBool("maybe", true));
  EXPECT_EQ(s.Get("missing", "x"), "x");
}

// Starts from the default DeviceState and applies the parsed assignments in a single Configure
// call, so settings that depend on each other, such as screen and safe area, are seen together.
DeviceState Configured(std::initializer_list<const char*> assignments) {
  DeviceSettings s;
  for (const char* a : assignments) s.Parse(a);
  DeviceState d;
  d.Configure(s);
  return d;
}

TEST(DeviceState, DefaultsAreAPortraitAndroidPhone) {
  DeviceState d;
  EXPECT_EQ(d.platform, RuntimePlatform::Android);
  EXPECT_EQ(d.screenWidth, 1080);
  EXPECT_EQ(d.screenHeight, 1920);
  EXPECT_EQ(d.orientation, ScreenOrientation::Portrait);
  EXPECT_EQ(d.safeArea, Rect(0, 0, 1080, 1920));
  EXPECT_EQ(d.systemLanguage, "en");
}

TEST(DeviceState, SettingsOverrideTheDefaults) {
  DeviceState d = Configured({"lang=de", "screen=1920x1080", "dpi=160", "deviceid=abc", "model=Tablet",
                              "accelerometer=0", "sleep=-1"});
  EXPECT_EQ(d.systemLanguage, "de");
  EXPECT_EQ(d.screenWidth, 1920);
  EXPECT_EQ(d.screenHeight, 1080);
  // No orientation is given, and 1920 wide by 1080 high is wider than tall, hence landscape.
  EXPECT_EQ(d.orientation, ScreenOrientation::LandscapeLeft) << "from the screen's shape";
  EXPECT_EQ(d.safeArea, Rect(0, 0, 1920, 1080)) << "the whole screen";
  EXPECT_FLOAT_EQ(d.dpi, 160);
  EXPECT_EQ(d.deviceUniqueIdentifier, "abc");
  EXPECT_EQ(d.deviceModel, "Tablet");
  EXPECT_FALSE(d.supportsAccelerometer);
  EXPECT_EQ(d.sleepTimeout, -1);

  // Explicit values win over derived ones: 800x600 alone would mean landscape and a safe area of
  // the whole screen.
  DeviceState e = Configured({"screen=800x600", "safearea=10,20,780,560", "orientation=portrait"});
  EXPECT_EQ(e.safeArea, Rect(10, 20, 780, 560));
  EXPECT_EQ(e.orientation, ScreenOrientation::Portrait);
}

TEST(DeviceState, SafeAreaInsetsAreMarginsOfTheScreenWhateverTheOrder) {
  struct Case {
    std::initializer_list<const char*> settings;
    Rect safe;
  };
  // The insets are top, bottom, left, right, and y counts from the bottom. In the second case x is
  // 20, y is 60, the width 1536 - 20 - 40 = 1476 and the height 2048 - 100 - 60 = 1888, although
  // the screen size is listed after the insets. The third case shows insets winning over a plain
  // safearea.
  for (const Case& c : {Case{{"safearea.insets=150,0,0,0"}, Rect(0, 0, 1080, 1770)},
                        Case{{"safearea.insets=100,60,20,40", "screen=1536x2048"}, Rect(20, 60, 1476, 1888)},
                        Case{{"safearea=10,20,780,560", "safearea.insets=0,0,0,0"}, Rect(0, 0, 1080, 1920)}}) {
    DeviceState d = Configured(c.settings);
    EXPECT_EQ(d.safeArea, c.safe) << *c.settings.begin();
  }
  DeviceState d;
  // The largest margin that fits: 1080 - 1079 leaves a width of 1.
  EXPECT_TRUE(d.SetSafeAreaInsets(0, 0, 0, 1079));
  EXPECT_EQ(d.safeArea, Rect(0, 0, 1, 1920));
  // A negative margin is refused, and so is 1080, which would leave no width. The area from the
  // last accepted call stays, not the full screen.
  for (int margins : {-1, 1080}) {
    EXPECT_FALSE(d.SetSafeAreaInsets(0, 0, margins, 0)) << margins;
    EXPECT_EQ(d.safeArea, Rect(0, 0, 1, 1920)) << "unchanged by " << margins;
  }
}

TEST(DeviceState, UnreadableSettingsWarnAndKeepTheDefault) {
  // Each bad setting is paired with the default as the warning words it. 0x1A4 is 420 in
  // hexadecimal, the same as the default, so only the warning shows that it was refused. The last
  // row holds readable numbers, but 1000 + 1000 is more than the height of 1920.
  const std::pair<const char*, const char*> cases[] = {
      {"screen=big", "1080x1920"},           {"screen=0x100", "1080x1920"},
      {"screen=10x20x30", "1080x1920"},      {"safearea=1,2,3", "the whole screen"},
      {"dpi=-5", "420"},                     {"dpi=inf", "420"},
      {"dpi=abc", "420"},                    {"dpi=0x1A4", "420"},
      {"orientation=sideways", "from the screen's shape"},
      {"accelerometer=maybe", "1"},          {"sleep=soon", "-2"},
      {"safearea.insets=1,2,3", "the whole screen"},
      {"safearea.insets=1000,1000,0,0", "the whole screen"},
  };
  for (const auto& [bad, fallback] : cases) {
    // A new capture for each row, so the comparison below also fails on a second warning.
    LogCapture log;
    DeviceState d = Configured({bad});
    std::string text(bad);
    EXPECT_EQ(log.Texts(LogType::Warning),
              (std::vector<std::string>{"DEVICE: unreadable setting " + text + "; the default " + fallback + " stays"}))
        << bad;
    // Comparing with an untouched state shows that a bad setting leaves no half-applied result,
    // such as a width without its height.
    DeviceState defaults;
    EXPECT_EQ(d.screenWidth, defaults.screenWidth) << bad;
    EXPECT_EQ(d.safeArea, defaults.safeArea) << bad;
    EXPECT_EQ(d.dpi, defaults.dpi) << bad;
    EXPECT_EQ(d.orientation, defaults.orientation) << bad;
    EXPECT_EQ(d.supportsAccelerometer, defaults.supportsAccelerometer) << bad;
    EXPECT_EQ(d.sleepTimeout, defaults.sleepTimeout) << bad;
  }
}

TEST(DeviceSettings, TypedReadsOfUnreadableValuesWarnAndGiveTheDefault) {
  DeviceSettings settings;
  // Exponents, hexadecimal and nan are refused even though C number parsers accept them. A
  // negative integer is fine.
  for (const char* s : {"ads.fill=abc", "ads.showtime=nan", "ads.latency=1e3", "ads.error=0x10", "ads.reward=maybe",
                        "ads.rewardlate=0.25", "consent.updatefail=-3"})
    settings.Parse(s);
  LogCapture log;
  EXPECT_EQ(settings.GetFloat("ads.fill", 0.75f), 0.75f);
  EXPECT_EQ(settings.GetFloat("ads.showtime", 2.f), 2.f);
  EXPECT_EQ(settings.GetFloat("ads.latency", 0.5f), 0.5f);
  EXPECT_EQ(settings.GetInt("ads.error", 3), 3);
  EXPECT_EQ(settings.GetBool("ads.reward", true), true);
  EXPECT_EQ(settings.GetFloat("ads.rewardlate", 0.f), 0.25f);
  EXPECT_EQ(settings.GetInt("consent.updatefail", 0), -3);
  // An absent key gives the default silently; only a value that is present but unreadable warns.
  EXPECT_EQ(settings.GetInt("missing", 7), 7);
  // Five warnings for eight reads, in the order of the reads. The boolean default true is printed
  // as 1.
  EXPECT_EQ(log.Texts(LogType::Warning),
            (std::vector<std::string>{"DEVICE: unreadable setting ads.fill=abc; the default 0.75 stays",
                                      "DEVICE: unreadable setting ads.showtime=nan; the default 2 stays",
                                      "DEVICE: unreadable setting ads.latency=1e3; the default 0.5 stays",
                                      "DEVICE: unreadable setting ads.error=0x10; the default 3 stays",
                                      "DEVICE: unreadable setting ads.reward=maybe; the default 1 stays"}));
}

TEST(Application, StaticsReadTheContextsDevice) {
  std::vector<std::string> opened;
  DeviceSettings settings;
  settings.Parse("lang=fr");
  TestWorld world({.device = settings});
  // Replaces the opener, so the test records the links and starts no browser.
  world.context().device().urlOpener = [&](const std::string& url) { opened.push_back(url); };
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_EQ(Application::systemLanguage(), "fr");
  EXPECT_EQ(Screen::width(), 1080);
  Application::OpenURL("https://example.org/help");
  Application::OpenURL("file:///etc/passwd");
  // The device notes both requests, including the one that is not passed on to the opener.
  EXPECT_EQ(world.context().device().openedUrls,
            (std::vector<std::string>{"https://example.org/help", "file:///etc/passwd"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/help"})) << "only web links reach the desktop";
  Clipboard::SetText("copied");
  EXPECT_EQ(Clipboard::text(), "copied");
  Application::Quit();
  // Quit only leaves a request here, so the context can still be asked about it afterwards.
  EXPECT_TRUE(world.context().quitRequested());
}

}  // namespace
}  // namespace engine::testing
