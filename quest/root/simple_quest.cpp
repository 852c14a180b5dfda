/*
 * Keeps one quest root alive. The first to wake, or to be found by Instance(), resolves its
 * services, has its managers made and leaves its scene; a later one destroys its own object. The
 * root, the quitting flag and the event lists are static and outlive the object, hence
 * ResetStatics between runs.
 */
#include "quest/root/simple_quest.h"

#include <memory>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/di/di_container.h"
#include "foundation/progress/utils.h"
#include "services/bootstrap/app_container.h"

SimpleQuest* SimpleQuest::Instance() {
  // A teardown's hooks get the root that exists: they never make or promote one.
  if (!instance && !applicationIsQuitting && !engine::Current<engine::World>().tearingDown()) {
    if (SimpleQuest* found = engine::FindObjectOfType<SimpleQuest>()) {
      instance = found;
      // A root placed in a scene may be found before its own creation step ran.
      if (!found->initialised_) found->BecomeRoot();
    } else {
      // Nothing is assigned here: the new component's Awake stores itself in instance before the
      // return below reads it.
      engine::GameObject::Create("SimpleQuest")->AddComponent<SimpleQuest>();
    }
  }
  return instance.get();
}

void SimpleQuest::ResetStatics() {
  instance.Reset();
  applicationIsQuitting = false;
  onApplicationFocus.Clear();
  onApplicationPause.Clear();
  onDestroy.Clear();
}

void SimpleQuest::Awake() {
  // The third case, instance already being this object, arises when Instance() found the root
  // before its Awake; only the tag is then left to set.
  if (!instance) {
    instance = this;
    BecomeRoot();
  } else if (instance.get() != this) {
    engine::Destroy(&gameObject());
  }
  gameObject().SetTag("ObjToDestroy");
}

void SimpleQuest::BecomeRoot() {
  // After ResetStatics a living root can be found again; this flag keeps Instance() from
  // initialising it twice.
  initialised_ = true;
  Init();
  engine::DontDestroyOnLoad(&gameObject());
}

void SimpleQuest::Init() {
  if (engine::DiContainer* container = TestAds::Core::AppContainer::Get()) {
    if (auto ads = container->Resolve<Quor_common::AdsService::IAdsService>())
      adsService_ = std::make_unique<AdsServiceDecorator>(std::move(ads));
    alarmNotificationService_ = container->Resolve<Quor_common::AlarmNotifications::IAlarmNotificationService>();
    popupService_ = container->Resolve<Quor_common::PopupsService::PopupService>();
  }

  if (managersMaker) managersMaker(*this, managers_);
}

void SimpleQuest::Update() {
  const float timeScale = engine::Time::timeScale();
  // Acts on the change only, so sounds started while the scale stays 0 play on.
  if (timeScale == 0.f && !timePaused) {
    PauseSceneSounds();
  } else if (timeScale != 0.f && timePaused) {
    ResumeSceneSounds();
  }
}

void SimpleQuest::PauseSceneSounds() {
  timePaused = true;
  for (engine::AudioSource* source : Custom::Utils::GetAllObjectsInScene<engine::AudioSource>()) {
    // A silent source stays off the list, so resuming cannot start it.
    if (!source->isPlaying() || source->gameObject().CompareTag("Ambient")) continue;
    pausedAudioSources.emplace_back(source);
    source->Pause();
  }
}

// UnPause: the source goes on from where it was paused.
void SimpleQuest::ResumeSceneSounds() {
  timePaused = false;
  for (const engine::Ref<engine::AudioSource>& source : pausedAudioSources)
    if (source) source->UnPause();
  pausedAudioSources.clear();
}

void SimpleQuest::OnApplicationFocus(bool focus) { onApplicationFocus.Invoke(focus); }

void SimpleQuest::OnApplicationPause(bool pause) { onApplicationPause.Invoke(pause); }

// Only the root's own end means the app is quitting; a removed duplicate tells nobody.
void SimpleQuest::OnDestroy() {
  if (instance.address() != this) return;
  // Set before the event, so a handler that calls Instance() cannot bring a new root to life.
  applicationIsQuitting = true;
  onDestroy.Invoke(true);
}
