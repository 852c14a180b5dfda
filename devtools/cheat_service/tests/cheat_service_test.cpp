/*
 * Checks the overlay from its creation to the opening of panels, reading its state from the
 * service's own objects, the stored preference and the log. The state at start is decided while
 * the service is resolved, so device, build flag and stored value have to be in place before that.
 * The tool bar tests then open panels by id or by a click, and step the world before checking what
 * was destroyed.
 */
#include "devtools/cheat_service/cheat_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheat_service/btn_cheat_tool.h"
#include "devtools/cheat_service/trusted_devices_data.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/core/find.h"
#include "engine/core/prefs.h"
#include "engine/di/di_container.h"
#include "services/bootstrap/app_container.h"

namespace Quor_common::Cheats {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kListed = "deviceid=" + std::string(Core::TrustedDevicesData::DevicesIds[0]);
constexpr const char* kKey = CheatService::CHEAT_SERVICE_PREFS_KEY;

CheatService& StartService() {
  return *TestAds::Core::AppContainer::Get()->Resolve<CheatService>();
}

struct StartCase {
  const char* name;
  bool developmentBuild;
  std::string device;
  int stored;  // -1: no stored value
  bool enabled;
};

TEST(CheatService, StartsShownOnlyInDevelopmentBuildsOrOnListedDevicesLeftShown) {
  // A listed device in a release build needs a stored value of exactly 1: 0, 2 and no value all
  // leave the overlay hidden. A development build shows it even when the stored value is 0.
  const StartCase cases[] = {
      {"release, unlisted, left shown", false, "deviceid=0000-sim-device", 1, false},
      {"release, listed, left shown", false, kListed, 1, true},
      {"release, listed, left hidden", false, kListed, 0, false},
      {"release, listed, never set", false, kListed, -1, false},
      {"release, listed, odd value", false, kListed, 2, false},
      {"development, unlisted", true, "deviceid=0000-sim-device", -1, true},
      {"development, unlisted, left hidden", true, "deviceid=0000-sim-device", 0, true},
  };
  for (const StartCase& c : cases) {
    engine::testing::TestWorld world(devtools_test::Options({c.device}));
    world.context().device().isDevelopmentBuild = c.developmentBuild;
    if (c.stored >= 0) engine::Prefs::SetInt(kKey, c.stored);
    CheatService& service = StartService();
    EXPECT_EQ(service.IsEnabled(), c.enabled) << c.name;
    EXPECT_EQ(service._canvas->activeSelf(), c.enabled) << c.name;
    // The start writes its decision back, so the odd value 2 becomes 0 and an unset key gets a
    // value; the default -1 would reveal a missing write.
    EXPECT_EQ(engine::Prefs::GetInt(kKey, -1), c.enabled ? 1 : 0) << c.name;
    EXPECT_THAT(world.log().Errors(), IsEmpty()) << c.name;
  }
}

TEST(CheatService, AnUnreadableDeviceIdentifierIsReportedAndCountsAsUnlisted) {
  engine::testing::TestWorld world(devtools_test::Options({"deviceid="}));
  engine::Prefs::SetInt(kKey, 1);
  CheatService& service = StartService();
  EXPECT_FALSE(service.IsEnabled());
  EXPECT_EQ(engine::Prefs::GetInt(kKey, -1), 0);
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), testing::Contains("Quor(BootStrapper): Device not recognized"));
}

TEST(CheatService, ToggleSwitchesTheCanvasAndStoresAtOnce) {
  engine::testing::TestWorld world(devtools_test::Options());
  CheatService& service = StartService();
  // The service starts hidden under the default options, so the first toggle shows it. No step
  // lies between a toggle and its checks.
  service.Toggle();
  EXPECT_TRUE(service._canvas->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt(kKey, -1), 1);
  service.Toggle();
  EXPECT_FALSE(service._canvas->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt(kKey, -1), 0);
}

std::vector<std::string> ActiveTools(const CheatService& service) {
  std::vector<std::string> ids;
  // Searches inactive objects too, as the tool bar starts closed, then keeps the buttons whose own
  // active flag is set; a closed parent does not clear that flag.
  for (auto* tool : service._toolBar->GetComponentsInChildren<Core::BtnCheatTool>(true))
    if (tool->gameObject().activeSelf()) ids.push_back(tool->cheatPanelId());
  return ids;
}

class CheatToolBar : public ::testing::Test {
 protected:
  // Declared before the service reference, because that initialiser needs a live world.
  engine::testing::TestWorld world{devtools_test::Options()};
  CheatService& service = StartService();

  std::vector<engine::GameObject*> Panels() const { return service._cheatPanelsParent->gameObject().children(); }
};

TEST_F(CheatToolBar, HoldsOneButtonPerListedIdInListOrderAndStartsClosed) {
  EXPECT_THAT(ActiveTools(service), ElementsAre("Report", "Report", "Missing")) << "order 1 first, duplicates kept";
  EXPECT_FALSE(service._btnCheatToolReference->gameObject().activeSelf());
  EXPECT_FALSE(service._toolBar->activeSelf());
  service.OpenToolBar();
  EXPECT_TRUE(service._toolBar->activeSelf());
}

TEST_F(CheatToolBar, AToolClickOpensItsPanelInPlaceOfTheLastOne) {
  auto tools = service._toolBar->GetComponentsInChildren<Core::BtnCheatTool>(true);
  service.OpenToolBar();
  engine::PointerEventData click;
  // The first two listed buttons both carry Report, so index 1 is a Report button whether or not
  // the inactive reference button comes first in the search.
  tools[1]->OnPointerClick(click);
  ASSERT_EQ(Panels().size(), 1u);
  engine::GameObject* first = Panels()[0];
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(service._toolBar->activeSelf());

  service.CheatToolClick("Report");
  // Gives the replaced panel a step to leave its parent; afterwards only its address is compared,
  // not its content.
  world.Step();
  ASSERT_EQ(Panels().size(), 1u) << "the earlier panel is destroyed";
  EXPECT_NE(Panels()[0], first);
}

TEST_F(CheatToolBar, AToolWithoutTemplateOpensNothingAndRemovesTheOpenPanel) {
  service.CheatToolClick("Report");
  service.OpenToolBar();
  service.CheatToolClick("Missing");
  world.Step();
  EXPECT_THAT(Panels(), IsEmpty());
  EXPECT_FALSE(service._toolBar->activeSelf());
  EXPECT_THAT(world.log().Errors(), IsEmpty());
}

TEST(CheatToolList, AnUnreadableListIsReportedAndTheOthersStillMakeButtons) {
  engine::testing::TestWorld world(devtools_test::Options({}, "content-broken"));
  CheatService& service = StartService();
  EXPECT_THAT(ActiveTools(service), ElementsAre("Good"));
  // Bad is readable but lacks valid fields, while Broken cannot be read at all. The second message
  // is matched by its start only, and the order of the two counts.
  EXPECT_THAT(world.log().Errors(),
              ElementsAre("CheatToolList: Resources/CheatPanels/Bad.toollist.json needs an int _order and a list of "
                          "strings _cheatToolList",
                          testing::StartsWith("CheatToolList: cannot read Resources/CheatPanels/Broken.toollist.json")));
}

}  // namespace
}  // namespace Quor_common::Cheats
