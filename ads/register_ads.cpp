/*
 * Passes one registry through the registration functions of the ads folders, then adds a hook for
 * state that belongs to no component. Registration happens during the call itself, while the three
 * adapter resets run only when the registry runs its hooks.
 */
#include "ads/register_ads.h"

#include "ads/admob/admob_implementation.h"
#include "ads/backfill/register_backfill.h"
#include "ads/consent/register_consent.h"
#include "ads/core/register_core.h"
#include "ads/dummy/register_dummy.h"
#include "ads/glue/register_glue.h"
#include "ads/kidoz/kidoz_implementation.h"
#include "ads/layout/register_layout.h"
#include "ads/mediation/register_mediation.h"
#include "ads/unityads/unity_ads_implementation.h"
#include "engine/core/reflect/type_registry.h"

void RegisterAdsComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;

  RegisterAdsCoreComponents(registry);
  RegisterMediationComponents(registry);
  RegisterBackfillComponents(registry);
  RegisterLayoutComponents(registry);
  RegisterDummyComponents(registry);
  RegisterGlueComponents(registry);
  RegisterConsentComponents(registry);
  // The network adapters have no components; their SDK start-up state resets here.
  registry.AddResetHook([] {
    // These are static calls and the lambda captures nothing, so the hook stays valid after this
    // function has returned and needs no adapter instance.
    QuorSubmodules::QuorAds::AdmobImplementation::ResetState();
    AdsService::Implementations::UnityAds::UnityAdsImplementation::ResetState();
    AdsService::Implementations::Kidoz::KidozImplementation::ResetState();
  });
}
