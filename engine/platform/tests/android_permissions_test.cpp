/*
 * Checks the permission dialogs of the simulated device. RequestPermission only queues a request;
 * Poll later runs the queued callbacks in request order, and a permission set to "ask" counts as
 * held from then on. Answers come from "permission.*" settings or SetAnswer, and without one a
 * permission is denied, except that notifications are held below API 33. The last test runs the
 * same path through a whole world, where stepping frames takes the place of calling Poll by hand.
 */
#include "engine/platform/android_permissions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/tests/device_settings.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Answers = std::vector<std::string>;

// The returned callback keeps a reference to answers, so the vector must outlive every request
// that was given it.
AndroidPermissions::Callback Into(Answers& answers) {
  return [&answers](const std::string& name, bool granted) {
    answers.push_back(name + (granted ? " granted" : " denied"));
  };
}

TEST(AndroidPermissions, AnswersFromSettings) {
  const struct {
    const char* setting;  // empty: none
    const char* name;
    bool heldBefore, grantedByRequest;
  } cases[] = {
      {"", "android.permission.CAMERA", false, false},
      {"", "android.permission.POST_NOTIFICATIONS", false, false},
      {"permission.CAMERA=granted", "android.permission.CAMERA", true, true},
      {"permission.CAMERA=granted", "CAMERA", true, true},
      {"permission.android.permission.CAMERA=granted", "CAMERA", true, true},
      {"permission.CAMERA=denied", "android.permission.CAMERA", false, false},
      {"permission.CAMERA=ask", "android.permission.CAMERA", false, true},
      {"permission.POST_NOTIFICATIONS=ask", "android.permission.POST_NOTIFICATIONS", false, true},
      {"permission.CAMERA=granted", "android.permission.RECORD_AUDIO", false, false},
  };
  // Short and full names mean the same permission, in the setting as well as in the call. The
  // "ask" rows are the ones where the two flags differ: not held before the request, granted by
  // it. A grant for CAMERA says nothing about RECORD_AUDIO, which stays denied.
  for (const auto& c : cases) {
    testing::LogCapture log;
    AndroidPermissions permissions =
        AndroidPermissions::FromSettings(*c.setting ? testing::Settings({c.setting}) : DeviceSettings{}, 33);
    EXPECT_EQ(permissions.HasPermission(c.name), c.heldBefore) << c.setting << " " << c.name;
    Answers answers;
    permissions.RequestPermission(c.name, Into(answers));
    permissions.Poll();
    // The callback gets the name as the caller wrote it, so a request for "CAMERA" is answered as
    // "CAMERA granted" even when the setting used the full name.
    EXPECT_THAT(answers, ElementsAre(std::string(c.name) + (c.grantedByRequest ? " granted" : " denied")));
    EXPECT_EQ(permissions.HasPermission(c.name), c.grantedByRequest);
    EXPECT_THAT(log.Texts(LogType::Log), ElementsAre("PERMISSIONS: " + answers[0]));
  }
}

TEST(AndroidPermissions, NotificationsNeedNoRequestBeforeApi33) {
  const struct {
    int sdk;
    bool held;
  } cases[] = {{30, true}, {32, true}, {33, false}, {34, false}};
  for (const auto& c : cases) {
    AndroidPermissions permissions(c.sdk);
    EXPECT_EQ(permissions.HasPermission(AndroidPermissions::kPostNotifications), c.held) << c.sdk;
    EXPECT_FALSE(permissions.HasPermission("CAMERA"));
  }
  // An explicit denial outranks the rule for old API levels: at 30 notifications would be held
  // without a request, but the setting takes them away.
  AndroidPermissions refused = AndroidPermissions::FromSettings(testing::Settings({"permission.POST_NOTIFICATIONS=denied"}), 30);
  EXPECT_FALSE(refused.HasPermission(AndroidPermissions::kPostNotifications));
}

TEST(AndroidPermissions, UnreadableSettingsAreLogged) {
  testing::LogCapture log;
  AndroidPermissions permissions =
      AndroidPermissions::FromSettings(testing::Settings({"permission.CAMERA=yes", "permission.=granted", "sdk=30"}), 33);
  // The warnings come with "permission." ahead of "permission.CAMERA", the reverse of the order
  // given above. The sdk entry isn't a permission setting and draws no warning here.
  EXPECT_THAT(log.Texts(LogType::Warning),
              ElementsAre("PERMISSIONS: unreadable setting permission.=granted; ignored",
                          "PERMISSIONS: unreadable setting permission.CAMERA=yes; ignored"));
  EXPECT_FALSE(permissions.HasPermission("CAMERA"));
}

TEST(AndroidPermissions, PollAnswersInRequestOrderAndLaterRequestsWait) {
  testing::LogCapture log;
  AndroidPermissions permissions;
  permissions.SetAnswer("CAMERA", PermissionAnswer::Granted);
  Answers answers;
  // This callback asks again while Poll is running. The new request must wait for the next Poll,
  // which keeps a handler that always asks again from holding Poll in an endless loop.
  permissions.RequestPermission("CAMERA", [&](const std::string& name, bool granted) {
    Into(answers)(name, granted);
    permissions.RequestPermission("RECORD_AUDIO", Into(answers));
  });
  permissions.RequestPermission("POST_NOTIFICATIONS", Into(answers));
  // An empty callback is accepted. Its request still takes a place in the queue and is used up by
  // the first Poll, which is why just RECORD_AUDIO is pending afterwards.
  permissions.RequestPermission("POST_NOTIFICATIONS", {});
  EXPECT_THAT(answers, IsEmpty());

  permissions.Poll();
  EXPECT_THAT(answers, ElementsAre("CAMERA granted", "POST_NOTIFICATIONS denied"));
  EXPECT_EQ(permissions.pendingCount(), 1u);
  permissions.Poll();
  EXPECT_THAT(answers, ElementsAre("CAMERA granted", "POST_NOTIFICATIONS denied", "RECORD_AUDIO denied"));
  EXPECT_EQ(permissions.pendingCount(), 0u);
}

TEST(AndroidPermissions, ThrowingCallbackIsLoggedAndTheRestRun) {
  testing::LogCapture log;
  AndroidPermissions permissions;
  Answers answers;
  // The throwing handler is queued first, so the answer to the second request proves that Poll
  // caught the exception and went on.
  permissions.RequestPermission("CAMERA", [](const std::string&, bool) { throw std::runtime_error("dialog handler"); });
  permissions.RequestPermission("CAMERA", Into(answers));
  permissions.Poll();
  EXPECT_THAT(log.Errors(), ElementsAre("dialog handler"));
  EXPECT_THAT(answers, ElementsAre("CAMERA denied"));
}

TEST(AndroidPermissions, RequestWithoutANameIsAsserted) {
  testing::LogCapture log;
  AndroidPermissions permissions;
  permissions.RequestPermission("", {});
  // The bare prefix leaves no name behind it, so it is refused like the empty string: an assert is
  // logged and nothing is queued.
  permissions.RequestPermission("android.permission.", {});
  EXPECT_EQ(log.Texts(LogType::Assert).size(), 2u);
  EXPECT_EQ(permissions.pendingCount(), 0u);
}

// Asks once from its first Update, as game code does.
class Asker : public Behaviour {
 public:
  // Must be set before the first Step, because Update dereferences it without a check.
  Answers* answers = nullptr;

 protected:
  void Update() override {
    if (asked_) return;
    asked_ = true;
    Current<AndroidPermissions>().RequestPermission("POST_NOTIFICATIONS", Into(*answers));
  }

 private:
  bool asked_ = false;
};

TEST(AndroidPermissions, AnswerArrivesOnTheNextFrame) {
  Answers answers;
  testing::TestWorld world({.install = [](Context& c) { InstallPlatform(c); },
                            .device = testing::Settings({"permission.POST_NOTIFICATIONS=ask"})});
  world.CreateWith<Asker>("Asker")->answers = &answers;
  // The first step runs Update, which queues the request. The answer comes during the second step,
  // and until then the permission isn't held.
  world.Step();
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(Current<AndroidPermissions>().HasPermission(AndroidPermissions::kPostNotifications));
  world.Step();
  EXPECT_THAT(answers, ElementsAre("POST_NOTIFICATIONS granted"));
  EXPECT_TRUE(Current<AndroidPermissions>().HasPermission(AndroidPermissions::kPostNotifications));
}

}  // namespace
}  // namespace engine
