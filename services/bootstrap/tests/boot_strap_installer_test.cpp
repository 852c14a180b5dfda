/*
 * Runs the whole composition root in a test world and checks what it makes, in which order, and
 * how it shuts down. RegisterTypes puts RecordingAdsService in the place of the real ad service;
 * it stores its calls in static lists that the fixture clears. The first AppContainer::Get() of a
 * test triggers the entire build, so the tests then look only at its effects: the log, the
 * persistent objects and the number of command handlers. The last test leaves out content and ad
 * bindings to follow the fallback path.
 */
#include "services/bootstrap/boot_strap_installer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/di/di_container.h"
#include "engine/testing/test_world.h"
#include "services/ads/no_ads_service.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/app_container.h"
#include "services/bootstrap/monetization_installer.h"
#include "services/bootstrap/service_objects.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/general/main_thread_dispatcher.h"
#include "services/install_services.h"
#include "services/localization/localization_adapter.h"
#include "services/more_games/more_games_service.h"
#include "services/notifications/alarm_notification_service.h"
#include "services/register_services.h"

namespace TestAds::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace QuorSubmodules::QuorCommon;
using Quor_common::AdsService::AdsType;

// The ad service of the test templates, handed in as the ads module would: remembers what it
// was started with and how many host-page command handlers the later hooks had added by then.
class RecordingAdsService final : public engine::Behaviour, public Quor_common::AdsService::NoAdsService {
 public:
  static inline std::vector<std::vector<AdsType>> inits;
  static inline std::vector<std::size_t> commandHandlersAtInit;
  void Init(const std::vector<AdsType>& adsTypes) override {
    inits.push_back(adsTypes);
    auto* commands = engine::FindObjectOfType<ExternalCmds::ExternalCmdsService>();
    // 99 stands for "no command service found", so that case cannot pass for the expected count of
    // 0.
    commandHandlersAtInit.push_back(commands ? commands->OnExternalCmdRecieved().Count() : 99);
  }
};

// Sees, at quit, how many host-page command handlers are left once the container disposed.
class QuitProbe final : public engine::Behaviour {
 public:
  std::shared_ptr<ExternalCmds::IExternalCmdsService> commands;
  std::size_t* handlersAtQuit = nullptr;

 protected:
  void OnApplicationQuit() override { *handlersAtQuit = commands->OnExternalCmdRecieved().Count(); }
};

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterServicesComponents(registry);
  // Has to come before SetBindings, because it clears the stored bindings. In the other order a
  // NoAdsService would be bound and nothing would be recorded.
  InstallServicesSlots();
  registry.Add<RecordingAdsService>("RecordingAdsService");
  General::Installers::MonetizationInstaller::SetBindings(
      {.adsService = [](engine::DiContainer& container, std::shared_ptr<engine::Template> original) {
        container.Bind<RecordingAdsService>()
            .AsSelf()
            .As<Quor_common::AdsService::IAdsService>()
            .FromFactory(General::Installers::FromTemplate<RecordingAdsService>(std::move(original),
                                                                                      "_adsService", "AdsService"))
            .NonLazy();
      }});
}

std::filesystem::path TestContent() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "services/tests/content";
}

// Whether two contracts lead to the same object.
template <class A, class B>
bool SameInstance(engine::DiContainer& container) {
  std::shared_ptr<A> a = container.Resolve<A>();
  std::shared_ptr<B> b = container.Resolve<B>();
  // dynamic_cast to const void* gives the address of the complete object. Plain pointers could
  // differ for one object: RecordingAdsService has two bases, so its IAdsService part need not
  // start where the object does. Two missing services do not count as the same.
  return a && b && dynamic_cast<const void*>(a.get()) == dynamic_cast<const void*>(b.get());
}

std::vector<std::string> PersistentRoots(engine::testing::TestWorld& world) {
  std::vector<std::string> names;
  // Objects passed to DontDestroyOnLoad are listed as roots of this scene, in the order they
  // arrived.
  const engine::SceneData* persistent = world.world().FindScene(world.world().persistentSceneHandle());
  for (engine::GameObject* root : persistent->roots) names.push_back(root->name());
  return names;
}

class BootStrapInstallerTest : public ::testing::Test {
 protected:
  BootStrapInstallerTest() {
    // The lists are static and would otherwise carry over the calls of the test before.
    RecordingAdsService::inits.clear();
    RecordingAdsService::commandHandlersAtInit.clear();
  }

  engine::testing::TestWorld world{{.contentRoot = TestContent(), .registerTypes = RegisterTypes}};
};

TEST_F(BootStrapInstallerTest, ContainerIsBuiltOnceOnTheFirstRequest) {
  engine::DiContainer* container = AppContainer::Get();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(AppContainer::Get(), container);
  EXPECT_EQ(engine::FindObjectsOfType<BootStrapInstaller>().size(), 1u);
  EXPECT_THAT(world.log().Errors(), IsEmpty());
  EXPECT_THAT(world.log().Texts(engine::LogType::Warning), IsEmpty());
}

TEST_F(BootStrapInstallerTest, EveryContractOfABindingGivesItsOneInstance) {
  engine::DiContainer& c = *AppContainer::Get();
  EXPECT_TRUE((SameInstance<Quor_common::AdsService::IAdsService, RecordingAdsService>(c)));
  // The same contract on both sides checks that a lazy binding, too, gives one object for two
  // requests.
  EXPECT_TRUE((SameInstance<General::IMainThreadExecutor, General::IMainThreadExecutor>(c)));
  EXPECT_TRUE((SameInstance<App::Provider::IAppConfigProvider, App::Provider::AppConfigProvider>(c)));
  EXPECT_TRUE((SameInstance<Quor_common::Localizations::ILocalizationService,
                            Quor_common::Localizations::LocalizationAdapter>(c)));
  EXPECT_TRUE((SameInstance<MoreGamesService::IMoreGamesService, MoreGamesService::MoreGamesService>(c)));
  EXPECT_TRUE((SameInstance<Quor_common::AlarmNotifications::IAlarmNotificationService,
                            Quor_common::AlarmNotifications::AlarmNotificationService>(c)));
  // The dispatcher is bound by its interface only, so a cast has to show which class stands behind
  // it.
  EXPECT_NE(dynamic_cast<General::MainThreadDispatcher*>(c.Resolve<General::IMainThreadExecutor>().get()), nullptr);
  EXPECT_NE(c.Resolve<RecordingAdsService>()->gameObject().name(), "") << "the component of the _adsService template";
}

TEST_F(BootStrapInstallerTest, ServiceObjectsAreMadeDependenciesFirstAndKeptAcrossLoads) {
  AppContainer::Get();
  // A new service object is injected before it is made persistent, so whatever it needs arrives
  // ahead of it. That puts the two lazy services, GlobalCoroutinePlayer and ExternalCmdsService,
  // before AlarmNotificationService although they are bound later. MainThreadDispatcher is lazy as
  // well and does not appear, because nothing asked for it during the build.
  EXPECT_THAT(PersistentRoots(world),
              ElementsAre("AppContainer(Clone)", "GlobalCoroutinePlayer", "ExternalCmdsService",
                          "AlarmNotificationService", "AdsService(Clone)",
                          "ApplicationEventService", "PopupService(Clone)",
                          "SceneSerivce(Clone)", "SoundService(Clone)"));
}

TEST_F(BootStrapInstallerTest, InitializeStartsTheAdServiceOnceForRewardedAdsOnly) {
  AppContainer::Get();
  // The outer list has one entry per Init call and the inner one the formats passed, so this
  // proves both a single call and a single format.
  EXPECT_THAT(RecordingAdsService::inits, ElementsAre(ElementsAre(AdsType::Reward)));
}

// The localization adapter exists before the ad service (the notification service, bound
// second, needs it), yet its hook runs after the root's own.
TEST_F(BootStrapInstallerTest, HooksRunInBindingOrderNotInCreationOrder) {
  auto commands = AppContainer::Get()->Resolve<ExternalCmds::IExternalCmdsService>();
  // A count of 0 rather than 99 shows that the command service already existed, yet had no
  // subscriber, when the root's hook ran. By the end of the build the later hooks have raised it
  // to 2.
  EXPECT_THAT(RecordingAdsService::commandHandlersAtInit, ElementsAre(0u)) << "the root's hook comes first";
  EXPECT_EQ(commands->OnExternalCmdRecieved().Count(), 2u);
}

TEST_F(BootStrapInstallerTest, HooksSubscribeToHostPageCommandsAndDisposeRemovesThemAtQuit) {
  auto commands = AppContainer::Get()->Resolve<ExternalCmds::IExternalCmdsService>();
  EXPECT_EQ(commands->OnExternalCmdRecieved().Count(), 2u) << "the localization and more-games services";

  // Starts at a value the test rejects, so a probe that never ran cannot pass.
  std::size_t handlersAtQuit = 99;
  // Made after the container's object; the probe reads 0 only if the container has disposed its
  // services before the probe's own quit call.
  auto* probe = world.CreateWith<QuitProbe>("Probe");
  probe->commands = commands;
  probe->handlersAtQuit = &handlersAtQuit;
  world.context().Quit();
  EXPECT_EQ(handlersAtQuit, 0u);
}

TEST(AppContainer, MissingTemplatesAreReportedAndNewObjectsCarryTheServices) {
  // Without a content root no template or configuration can be found, and
  // RegisterServicesComponents alone hands in no ad bindings.
  engine::testing::TestWorld world{{.registerTypes = RegisterServicesComponents}};
  engine::DiContainer* container = AppContainer::Get();
  ASSERT_NE(container, nullptr);
  EXPECT_NE(dynamic_cast<Quor_common::AdsService::NoAdsService*>(
                container->Resolve<Quor_common::AdsService::IAdsService>().get()),
            nullptr)
      << "no ad module handed its bindings in";
  const std::string fallback = "; a new object carries it";
  // The order follows the build: first the missing template of the container itself, then the
  // services in binding order. The fields _adsService and _cheatService are not reported, since
  // NoAdsService uses no template and no overlay service is bound.
  EXPECT_THAT(
      world.log().Errors(),
      ElementsAre("AppContainer: no template at Resources/AppContainer; the composition root runs without its object templates",
                  "AppConfigProvider: no app configuration at Resources/AppConfig/com.orbit.quest.morvent",
                  "BootStrapInstaller: _popupService holds no template carrying a PopupService" + fallback,
                  "BootStrapInstaller: _sceneService holds no template carrying a SceneSerivce" + fallback,
                  "BootStrapInstaller: _soundService holds no template carrying a SoundService" + fallback));
}

}  // namespace
}  // namespace TestAds::Core
