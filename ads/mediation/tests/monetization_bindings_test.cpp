/*
 * Starts an ads world without a network and checks what the application container hands out: which
 * service stands behind each interface, which root objects appear and in what order, and which ad
 * networks the mediation service holds. The steps build on one another: the world comes first,
 * then the container, and the error log is read only after simulated time has passed.
 */
#include "ads/mediation/monetization_bindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/consent/consent_service.h"
#include "ads/mediation/ads_service.h"
#include "ads/tests/ads_test_world.h"
#include "engine/di/di_container.h"
#include "services/bootstrap/app_container.h"
#include "services/general/main_thread_dispatcher.h"

namespace QuorSubmodules::QuorCommon::AdsService {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class A, class B>
bool SameInstance(engine::DiContainer& container) {
  std::shared_ptr<A> a = container.Resolve<A>();
  std::shared_ptr<B> b = container.Resolve<B>();
  // A dynamic_cast to const void* yields the address of the complete object, so two interfaces at
  // different offsets inside one object still compare equal. A null from either resolve gives
  // false.
  return a && b && dynamic_cast<const void*>(a.get()) == dynamic_cast<const void*>(b.get());
}

TEST(MonetizationBindings, TheCompositionRootBindsTheAdModulesServicesInItsOrder) {
  ads_test::AdsWorld ads;
  // The network goes down before the container is fetched, so anything that fetch starts already
  // finds it unreachable.
  ads.SetReachable(false);
  engine::DiContainer& c = *TestAds::Core::AppContainer::Get();
  EXPECT_TRUE((SameInstance<Quor_common::AdsService::IAdsService, AdsService>(c)));
  EXPECT_TRUE((SameInstance<IAdsDebugInfo, AdsService>(c)));
  EXPECT_TRUE((SameInstance<Consent::IConsentService, Consent::ConsentService>(c)));
  EXPECT_TRUE((SameInstance<Consent::IConsentServiceDebug, Consent::ConsentService>(c)));
  EXPECT_NE(c.Resolve<IAppOpenEventDispatcher>(), nullptr);

  // ElementsAre fails on a missing, extra or moved name, so a new persistent root must be added
  // here at its place in the order.
  std::vector<std::string> roots;
  const engine::SceneData* persistent = ads.world().world().FindScene(ads.world().world().persistentSceneHandle());
  for (engine::GameObject* root : persistent->roots) roots.push_back(root->name());
  EXPECT_THAT(roots, ElementsAre("AppContainer(Clone)", "GlobalCoroutinePlayer", "ExternalCmdsService",
                                 "AlarmNotificationService", "AdsService(Clone)", "MainThreadDispatcher",
                                 "ApplicationEventService", "PopupService(Clone)",
                                 "SceneSerivce(Clone)", "SoundService(Clone)"));

  auto service = c.Resolve<AdsService>();
  std::vector<std::string> ids;
  for (const auto& s : service->Implementations()) ids.push_back(s->ImplId());
  EXPECT_THAT(ids, ElementsAre("Admob", "Yandex", "UnityAds", "Kidoz", "BackFill"));
  ASSERT_EQ(service->ImplementationsToTrack().size(), 1u) << "the back-fill, started by the root's hook";
  // Steps 180 frames of 1/60 s, which gives delayed start-up work time to log before the check.
  ads.StepFor(3.f);
  EXPECT_THAT(ads.log().Errors(), IsEmpty()) << "a start without a network logs no error";
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::AdsService
