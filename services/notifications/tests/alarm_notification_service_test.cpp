/*
 * Drives the reminder service frame by frame in a test world and checks what reaches the back-end
 * and the prefs. Two kinds of double are used: FakeAlarms replaces the whole platform
 * implementation and logs texts and local times, while RecordingNotificationBackend sits beneath
 * the real Android one and so also exercises its id conversion. Each test configures its component
 * while the object is inactive, since Start fixes the back-end and reads the stored ids on the
 * first frame.
 */
#include "services/notifications/alarm_notification_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/platform/recording_notification_backend.h"
#include "engine/testing/test_world.h"
#include "services/register_services.h"

namespace Quor_common::AlarmNotifications {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Implementations;
using namespace std::chrono;

constexpr const char* kKey = AlarmNotificationService::PUSHES_FOR_CANCEL_ON_START_PREFS_KEY;


// Translates every key to "<key>!".
class Texts final : public Localizations::ILocalizationService {
 public:
  engine::Multicast<>& OnLocalizationChanged() override { return changed_; }
  std::vector<std::string> GetAllLanguages() const override { return {}; }
  std::string CurrentLangCode() const override { return "en"; }
  // The added "!" shows that a text went through the service; a raw key would lack it.
  std::string GetText(const std::string& key) const override { return key + "!"; }
  void SetLanguageAndCode(const std::string&, const std::string&) override {}
  void SetLanguageCode(const std::string&) override {}
  std::string GetLanguageCode(const std::string&) const override { return "en"; }
  std::string GetDeviceLangCode() const override { return "en"; }

 private:
  engine::Multicast<> changed_;
};

struct Scheduled {
  std::string title, body;
  LocalTime at;
};

// Remembers what it was asked; ids "n1", "n2", ...
class FakeAlarms final : public IAlarmImplementation {
 public:
  // The log belongs to the test and must outlive the calls made through this object.
  explicit FakeAlarms(std::vector<Scheduled>& log) : log_(log) {}
  std::string AddAlarmPush(const std::string& title, const std::string& body, LocalTime at, const std::string&) override {
    log_.push_back({title, body, at});
    // The entry is pushed first, so the size is already 1 for the first id. Such ids are not
    // numeric, which suits a fake whose removal does nothing.
    return "n" + std::to_string(log_.size());
  }
  std::string LastAlarmPush() const override { return {}; }
  void RemoveAllAlarmPushes() override {}
  void RemoveAlarmPush(const std::string&) override {}
  bool IsAvailiableForCurrentPlatform() const override { return true; }
  bool IsUserConfirmed() const override { return true; }
  void TryToConfirmPushNotification() override {}

 private:
  std::vector<Scheduled>& log_;
};

// A reading on one fixed day, so expected offsets don't depend on when the test runs.
LocalTime At(int hour, int minute) {
  return local_days{year(2026) / 3 / 10} + hours(hour) + minutes(minute);
}

// A missing key counts as an empty list, but malformed text makes parse throw, so call this only
// once a valid list has been stored.
std::vector<std::string> StoredIds() {
  if (!engine::Prefs::HasKey(kKey)) return {};
  return nlohmann::json::parse(engine::Prefs::GetString(kKey)).get<std::vector<std::string>>();
}

class AlarmNotificationServiceTest : public ::testing::Test {
 protected:
  // The object is switched off before the component is added, so that Construct and
  // SetImplementation take effect before Start. With no implementation given, Start picks the
  // platform's.
  AlarmNotificationService& Make(std::unique_ptr<IAlarmImplementation> implementation = nullptr) {
    engine::GameObject* object = world.CreateObject("AlarmNotificationService");
    object->SetActive(false);
    service = object->AddComponent<AlarmNotificationService>();
    service->Construct(std::make_shared<Texts>());
    if (implementation) service->SetImplementation(std::move(implementation));
    object->SetActive(true);
    return *service;
  }
  // Steps of 0.1 s plus one spare frame, so that a wait ending exactly at s is over: 1.5 s gives
  // 16 frames.
  void Seconds(float s) { world.StepFrames(static_cast<int>(s * 10) + 1, 0.1f); }

  engine::testing::TestWorld world{{.registerTypes = RegisterServicesComponents}};
  AlarmNotificationService* service = nullptr;
};

TEST_F(AlarmNotificationServiceTest, TheEmptyBackEndOfThisBuildNeverSchedulesOrStoresAnything) {
  Make();
  Seconds(1.5f);
  EXPECT_TRUE(service->isInitiated());
  // False for both answers identifies the Android implementation: the iOS one reports available
  // and the dummy one reports confirmed.
  EXPECT_FALSE(service->IsAvailiableForCurrentPlatform());
  EXPECT_FALSE(service->IsUserConfirmed());
  // Long enough for two more rounds of the 600 s loop; the 12 s below outlast the five checks of
  // Confirmation, which take 10 s.
  Seconds(1250);
  service->TryToConfirmPushNotification();
  Seconds(12);
  EXPECT_FALSE(engine::Prefs::HasKey(kKey));
  EXPECT_THAT(service->pushesForCancelingOnStart(), IsEmpty());
}

TEST_F(AlarmNotificationServiceTest, APermittedBackEndGetsNineRemindersAfterASecondAndAFreshNineEveryTenMinutes) {
  engine::RecordingNotificationBackend backend(true, true);
  // While this scope lives, the Android implementation's calls land in the recording back-end.
  engine::CurrentScope<engine::INotificationBackend> scope(&backend);
  Make();
  Seconds(0.9f);
  EXPECT_TRUE(backend.scheduled().empty());
  // Brings the total past the 1 s wait and the two single-frame waits of Rebuild.
  Seconds(0.3f);
  ASSERT_EQ(backend.scheduled().size(), 9u);
  const std::vector<std::string> first = StoredIds();
  EXPECT_EQ(first.size(), 9u);
  EXPECT_EQ(backend.scheduled().front().request.title, "AlarmPush.Retention.Title!");

  Seconds(600);
  EXPECT_EQ(backend.cancelled().size(), 9u) << "the previous batch goes first";
  // Still nine rather than eighteen, because cancelled entries leave the recorded list.
  EXPECT_EQ(backend.scheduled().size(), 9u);
  const std::vector<std::string> second = StoredIds();
  ASSERT_EQ(second.size(), 9u);
  EXPECT_NE(second, first);
}

// Each case runs in its own world with a frozen clock. The first reminder has days = 2: 21:10
// gives 48 - 2 = 46 h, 07:05 gives 48 + 12 = 60 h, and debug timing gives 2 + 5 = 7 s.
TEST_F(AlarmNotificationServiceTest, RemindersFireAtSevenInTheEveningOrSecondsApartInDebugTiming) {
  struct Case {
    LocalTime now;
    bool debug;
    seconds firstOffset;
  };
  for (const Case& c : {Case{At(21, 10), false, hours(46)}, Case{At(7, 5), false, hours(60)},
                        Case{At(7, 5), true, seconds(7)}}) {
    // Declared before the world, and so destroyed after it, because FakeAlarms inside the world
    // holds a reference to it.
    std::vector<Scheduled> log;
    engine::testing::TestWorld w{{.registerTypes = RegisterServicesComponents}};
    engine::GameObject* object = w.CreateObject("Alarms");
    object->SetActive(false);
    auto* s = object->AddComponent<AlarmNotificationService>();
    s->Construct(std::make_shared<Texts>());
    s->SetImplementation(std::make_unique<FakeAlarms>(log));
    s->localNow = [&c] { return c.now; };
    s->SetDebugMode(c.debug);
    object->SetActive(true);
    // 1.5 s covers the first batch and ends long before the second, so the log holds exactly one.
    w.StepFrames(15, 0.1f);
    ASSERT_EQ(log.size(), 9u);
    EXPECT_EQ(log.front().at - c.now, c.firstOffset);
    if (c.debug) {
      std::vector<long> offsets;
      for (const Scheduled& item : log) offsets.push_back(static_cast<long>((item.at - c.now).count()));
      // The day numbers 2, 3, 6, 10, 14, 18, 22, 26 and 30, each plus 5.
      EXPECT_THAT(offsets, ElementsAre(7, 8, 11, 15, 19, 23, 27, 31, 35));
    } else {
      EXPECT_EQ(floor<days>(log.back().at) - floor<days>(c.now), days(30));
      // The hour is 19, but the minutes are those of now: 21:10 leads to 19:10 and 07:05 to 19:05.
      EXPECT_EQ(log.back().at - floor<days>(log.back().at), hours(19) + (c.now - floor<hours>(c.now)));
    }
    std::vector<std::string> titles;
    for (const Scheduled& item : log) {
      titles.push_back(item.title);
      // The number is random from 1 to 4, so the pattern accepts each of them.
      EXPECT_THAT(item.body, ::testing::MatchesRegex("AlarmPush\\.(Retention|Involvement|React)\\.[1-4]\\.Body!"));
    }
    EXPECT_EQ(titles[0], "AlarmPush.Retention.Title!");
    EXPECT_EQ(titles[1], "AlarmPush.Involvement.Title!");
    EXPECT_EQ(titles[8], "AlarmPush.React.Title!");
  }
}

TEST_F(AlarmNotificationServiceTest, TheNextRunCancelsTheStoredIdsOnItsFirstFrameAndKeepsTheText) {
  // Neither available nor permitted: the cancelling in Start must work regardless, and no new
  // batch can overwrite the stored text.
  engine::RecordingNotificationBackend backend(false, false);
  engine::CurrentScope<engine::INotificationBackend> scope(&backend);
  engine::Prefs::SetString(kKey, R"(["4","9"])");
  Make();
  EXPECT_THAT(backend.cancelled(), IsEmpty()) << "not before the first frame";
  world.Step();
  EXPECT_THAT(backend.cancelled(), ElementsAre(4, 9));
  EXPECT_THAT(service->pushesForCancelingOnStart(), IsEmpty());
  EXPECT_EQ(engine::Prefs::GetString(kKey), R"(["4","9"])");
}

TEST_F(AlarmNotificationServiceTest, AnUnreadableStoredListIsReportedAndTheScheduleStillRuns) {
  // Cut-off JSON has to end in one logged error, not an exception; the nine new ids then replace
  // the broken text.
  engine::Prefs::SetString(kKey, "{broken");
  std::vector<Scheduled> log;
  Make(std::make_unique<FakeAlarms>(log));
  Seconds(1.2f);
  EXPECT_EQ(world.log().Errors().size(), 1u);
  EXPECT_EQ(log.size(), 9u);
  EXPECT_EQ(StoredIds().size(), 9u);
}

TEST_F(AlarmNotificationServiceTest, AGrantedPermissionSchedulesWithinTheFiveChecks) {
  engine::RecordingNotificationBackend backend(true, false);
  backend.SetGrantOnRequest(true);
  engine::CurrentScope<engine::INotificationBackend> scope(&backend);
  Make();
  // Start must have run first: without a back-end TryToConfirmPushNotification returns at once and
  // asks for nothing.
  world.Step();
  service->TryToConfirmPushNotification();
  EXPECT_EQ(backend.permissionRequests(), 1);
  // The permission is granted on request, so these frames only have to cover the first check and
  // the single-frame waits before cancelling and adding.
  world.StepFrames(3);
  EXPECT_EQ(backend.scheduled().size(), 9u);
}

}  // namespace
}  // namespace Quor_common::AlarmNotifications
