/*
 * Checks the mixer's dB conversions, group lookup, exposed parameters, gain inheritance, lifetime
 * and error reporting, without any audio output. The lookup, parameter and lifetime tests parse
 * one shared JSON tree with AudioMixer::FromJson, find groups by text and read them back as paths
 * or effective gains. Each of them builds its own mixer, so a parameter set in one test cannot
 * leak into another. Where log lines are compared, the LogCapture is created before the calls
 * under test and its whole error list must match.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

// "Master", "steps" and "mus" leave out "volume", which must then mean 0 dB, and the last exposed
// entry leaves out "param", which must mean volume. Groups are referred to both by bare name and
// by full path.
constexpr const char* kMixer = R"({
  "groups": [{"name": "Master", "children": [
      {"name": "snd", "volume": -6, "children": [{"name": "steps"}]},
      {"name": "mus"}]}],
  "exposed": [{"name": "VolAll", "group": "Master", "param": "volume"},
              {"name": "VolSnd", "group": "snd", "param": "volume"},
              {"name": "VolMus", "group": "Master/mus"}]})";

// Keeps the order of the input, so comparing the result checks traversal order as well as
// membership.
std::vector<std::string> Paths(const std::vector<std::shared_ptr<const AudioMixerGroup>>& groups) {
  std::vector<std::string> paths;
  for (const auto& g : groups) paths.push_back(g->path());
  return paths;
}

TEST(AudioMixer, DecibelConversionsMatchTheSettingsScale) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float volume;
    float decibel;
  };
  // 20 * log10(0.5) is -6.0206 and 20 * log10(0.0001) is -80, the floor. Zero, negative and NaN
  // volumes land on that floor too, while 2 is held at 0 dB instead of giving +6.
  for (Case c : {Case{1.f, 0.f}, Case{0.5f, -6.0206f}, Case{0.0001f, -80.f}, Case{0.f, -80.f}, Case{-1.f, -80.f},
                 Case{2.f, 0.f}, Case{nan, -80.f}}) {
    EXPECT_NEAR(AudioMixer::LinearToDecibel(c.volume), c.decibel, 1e-3f) << "volume " << c.volume;
  }
  // This direction is not capped at 0 dB: 20 dB gives 10. The tolerance scales with the expected
  // volume, because a fixed 1e-3 would accept 0 for the 1e-4 case.
  for (Case c : {Case{1.f, 0.f}, Case{1e-4f, -80.f}, Case{0.5f, -6.0206f}, Case{10.f, 20.f}}) {
    EXPECT_NEAR(AudioMixer::DecibelToLinear(c.decibel), c.volume, c.volume * 1e-4f) << c.decibel << " dB";
  }
}

TEST(AudioMixer, FindsGroupsByPathTextDepthFirst) {
  engine::testing::LogCapture log;
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(kMixer, "Main");
  ASSERT_TRUE(mixer);
  EXPECT_TRUE(log.Errors().empty());
  // The text is matched against the whole path, so "steps" is found through its parent's name. A
  // parent comes before its children, and empty text matches every group.
  EXPECT_EQ(Paths(mixer->FindMatchingGroups("snd")), (std::vector<std::string>{"Master/snd", "Master/snd/steps"}));
  EXPECT_EQ(Paths(mixer->FindMatchingGroups("")),
            (std::vector<std::string>{"Master", "Master/snd", "Master/snd/steps", "Master/mus"}));
  EXPECT_TRUE(mixer->FindMatchingGroups("voice").empty());
  auto steps = mixer->FindMatchingGroups("steps")[0];
  EXPECT_EQ(steps->name(), "steps");
  ASSERT_TRUE(steps->parent());
  EXPECT_EQ(steps->parent()->name(), "snd");
  // Goes up from "steps" through "snd" to "Master"; a root group has no parent.
  EXPECT_EQ(steps->parent()->parent()->parent(), nullptr);
}

TEST(AudioMixer, ExposedParametersDriveGroupVolumesAndGainsMultiplyDownTheTree) {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(kMixer, "Main");
  ASSERT_TRUE(mixer);
  auto steps = mixer->FindMatchingGroups("steps")[0];
  auto mus = mixer->FindMatchingGroups("mus")[0];
  EXPECT_NEAR(steps->EffectiveGain(), 0.5012f, 1e-4f);  // -6 dB inherited from snd

  // Levels in dB add up along the path. "steps" gets -6 from Master and -6 from snd, so -12 dB or
  // 0.2512. "mus" gets -6 - 80 = -86 dB, which shows that the -80 floor limits a single parameter
  // and not the product.
  EXPECT_TRUE(mixer->SetFloat("VolAll", -6.f));
  EXPECT_TRUE(mixer->SetFloat("VolMus", -80.f));
  EXPECT_NEAR(steps->EffectiveGain(), 0.2512f, 1e-4f);
  EXPECT_NEAR(mus->EffectiveGain(), 0.5012e-4f, 1e-8f);

  float db = 0.f;
  EXPECT_TRUE(mixer->GetFloat("VolSnd", db));
  EXPECT_FLOAT_EQ(db, -6.f);
  // A finite value out of range is clamped and still counts as success, so reading it back gives
  // the limit and not the value passed in.
  EXPECT_TRUE(mixer->SetFloat("VolSnd", 50.f));
  EXPECT_TRUE(mixer->GetFloat("VolSnd", db));
  EXPECT_FLOAT_EQ(db, AudioMixer::kMaxDecibel);
  EXPECT_TRUE(mixer->SetFloat("VolSnd", -1000.f));
  EXPECT_TRUE(mixer->GetFloat("VolSnd", db));
  EXPECT_FLOAT_EQ(db, AudioMixer::kMinDecibel);
}

TEST(AudioMixer, UnknownOrBadParameterValuesChangeNothing) {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(kMixer, "Main");
  ASSERT_TRUE(mixer);
  engine::testing::LogCapture log;
  // Starts at a value the mixer does not hold for any parameter, so a failed GetFloat that wrote
  // to its output would show.
  float db = 12.f;
  EXPECT_FALSE(mixer->SetFloat("Missing", -10.f));
  EXPECT_FALSE(mixer->GetFloat("Missing", db));
  EXPECT_FLOAT_EQ(db, 12.f);
  EXPECT_FALSE(mixer->SetFloat("VolSnd", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(mixer->GetFloat("VolSnd", db));
  EXPECT_FLOAT_EQ(db, -6.f);
  // Only the NaN call reports an error; the two calls with an unknown name just return false.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"AUDIO: mixer Main: parameter 'VolSnd' set to nan"});
}

TEST(AudioMixer, GroupsKeepTheirMixerAlive) {
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(kMixer, "Main");
  ASSERT_TRUE(mixer);
  std::shared_ptr<const AudioMixerGroup> snd = mixer->FindMatchingGroups("snd")[0];
  // Drops the test's only direct handle to the mixer. The group must keep its ancestors reachable,
  // since both parent() and the inherited gain need Master.
  mixer.reset();
  EXPECT_EQ(snd->parent()->name(), "Master");
  EXPECT_NEAR(snd->EffectiveGain(), 0.5012f, 1e-4f);
}

TEST(AudioMixer, BrokenEntriesAreLoggedAndSkipped) {
  // Errors must match exactly and in order. An empty groups list means that FromJson has to return
  // null.
  struct Case {
    const char* label;
    std::string json;
    std::vector<std::string> errors;
    std::vector<std::string> groups;      // paths that loaded
    std::vector<std::string> parameters;  // exposed names that work
  };
  std::string deep = R"({"name":"g"})";
  std::string deepest = "g";
  std::vector<std::string> deepGroups = {"g"};
  // Wraps the innermost group 40 times, giving 41 levels. The 32 levels that load have paths of
  // one to 32 names, and deepest ends as the last of them, the parent named in the error. The
  // levels below the first rejected one add no errors of their own.
  for (int i = 0; i < 40; ++i) deep = R"({"name":"g","children":[)" + deep + "]}";
  for (int i = 1; i < 32; ++i) deepGroups.push_back(deepest += "/g");
  // A bad "volume" or "children" costs only that field, while a group without a usable name is
  // dropped. A failed exposed entry does not reserve its name: the first "Y" lacks a group, the
  // second loads and the third is the duplicate. The value 1e300 parses as a double but does not
  // fit a float, so only the volume is refused, whereas -1e400 fails the whole parse.
  std::vector<Case> cases = {
      {"missing group",
       R"({"groups":[{"name":"Master"}],"exposed":[{"name":"X","group":"sfx"},{"name":"Y","group":"Master"}]})",
       {"AUDIO: mixer m: exposed parameter 'X' names missing group 'sfx'"}, {"Master"}, {"Y"}},
      {"bad parameter entries",
       R"({"groups":[{"name":"Master"}],"exposed":[{"group":"Master"},{"name":"P","group":"Master","param":"pitch"},
           {"name":"Y"},{"name":"Y","group":"Master"},{"name":"Y","group":"Master"}]})",
       {"AUDIO: mixer m: an exposed parameter needs a \"name\"",
        "AUDIO: mixer m: exposed parameter 'P': only \"volume\" can be exposed",
        "AUDIO: mixer m: exposed parameter 'Y' needs a \"group\"",
        "AUDIO: mixer m: exposed parameter 'Y' is defined twice"},
       {"Master"}, {"Y"}},
      {"bad groups",
       R"({"groups":[{"name":"A","volume":"loud","children":[{"name":"x/y"},{"name":"b"}]},{"children":[]},
           {"name":"C","children":{}}],"exposed":"none"})",
       {"AUDIO: mixer m: group 'A': \"volume\" must be a number of dB",
        "AUDIO: mixer m: a group under 'A' needs a \"name\" without '/'",
        "AUDIO: mixer m: a root group needs a \"name\" without '/'",
        "AUDIO: mixer m: group 'C': \"children\" must be a list", "AUDIO: mixer m: \"exposed\" must be a list"},
       {"A", "A/b", "C"}, {}},
      {"nested too deep", R"({"groups":[)" + deep + "]}",
       {"AUDIO: mixer m: a group under '" + deepest + "' nests deeper than 32 levels"}, deepGroups, {}},
      {"not JSON", "{groups:",
       {"AUDIO: mixer m: not valid JSON (syntax error at line 1, column 2: syntax error while parsing object key - "
        "invalid literal; last read: '{g'; expected string literal)"},
       {}, {}},
      {"number beyond a double", R"({"groups":[{"name":"A","volume":-1e400}]})",
       {"AUDIO: mixer m: not valid JSON (number out of range at line 1, column 33: number overflow parsing '-1e400')"},
       {}, {}},
      {"volume beyond a float", R"({"groups":[{"name":"A","volume":1e300}]})",
       {"AUDIO: mixer m: group 'A': \"volume\" must be a number of dB"}, {"A"}, {}},
      {"no group list", R"({"groups":{}})", {"AUDIO: mixer m: \"groups\" must be a list"}, {}, {}},
      {"no groups", R"({"groups":[]})", {"AUDIO: mixer m: has no groups"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::testing::LogCapture log;
    std::shared_ptr<AudioMixer> mixer = AudioMixer::FromJson(c.json, "m");
    EXPECT_EQ(log.Errors(), c.errors);
    // A mixer is returned exactly when at least one group loaded, whatever errors were logged on
    // the way.
    EXPECT_EQ(mixer != nullptr, !c.groups.empty());
    if (!mixer) continue;
    EXPECT_EQ(Paths(mixer->FindMatchingGroups("")), c.groups);
    for (const std::string& p : c.parameters) EXPECT_TRUE(mixer->SetFloat(p, -3.f)) << p;
  }
}

}  // namespace
}  // namespace engine
