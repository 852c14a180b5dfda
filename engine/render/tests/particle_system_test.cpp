/*
 * Drives a particle system through 0.02 s frames and checks its clock, live particles, draw output
 * and stop actions. The fixture puts the system and a counting stop handler on one object; tests
 * adjust the settings, step the world and read the state back. A default run ends after about 0.8
 * s (0.5 s of emission plus a 0.3 s lifetime), so the frame counts decide whether a check falls
 * before or after that end.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using testing::RenderWorldOptions;
using testing::TestWorld;

class StopCounter : public Behaviour, public IParticleSystemStoppedHandler {
 public:
  void OnParticleSystemStopped() override {
    // Counted before onStop runs, so a handler that throws is still counted, and no member is
    // touched after onStop, which may destroy this component.
    ++calls;
    if (onStop) onStop();
  }
  int calls = 0;
  std::function<void()> onStop;
};

class Particles : public ::testing::Test {
 protected:
  Particles() {
    testing::AddMainCamera(world_);
    object_ = world_.CreateObject("Sparks");
    system_ = object_->AddComponent<ParticleSystem>();
    // The system already plays once it is added, so these settings take effect on a run that has
    // begun but has not yet been stepped.
    system_->looping = false;
    system_->duration = 0.5f;
    system_->startLifetime = 0.3f;
    system_->emissionRate = 20;
    counter_ = object_->AddComponent<StopCounter>();
  }

  TestWorld world_{RenderWorldOptions(100, 100)};
  GameObject* object_;
  ParticleSystem* system_;
  StopCounter* counter_;
};

TEST_F(Particles, PlaysOnAwakeAndEmitsAtTheRate) {
  EXPECT_TRUE(system_->isPlaying());
  world_.StepFrames(10, 0.02f);  // 0.2 s
  // 20 particles a second for 0.2 s gives 4, and none has reached its 0.3 s lifetime.
  EXPECT_EQ(system_->particleCount(), 4);
  EXPECT_NEAR(system_->time(), 0.2f, 1e-4f);
}

TEST_F(Particles, CallbackRunsOnceAfterTheLastParticleOfARun) {
  system_->stopAction = ParticleSystemStopAction::Callback;
  world_.StepFrames(35, 0.02f);  // emission ends at 0.5 s; the last particle lives until about 0.8 s
  EXPECT_TRUE(system_->isPlaying());
  EXPECT_GT(system_->particleCount(), 0);
  EXPECT_EQ(counter_->calls, 0);
  // Now at 45 frames, or 0.9 s, past the end of the last particle.
  world_.StepFrames(10, 0.02f);
  EXPECT_FALSE(system_->isPlaying());
  EXPECT_EQ(system_->particleCount(), 0);
  EXPECT_EQ(counter_->calls, 1);
  world_.StepFrames(20, 0.02f);
  EXPECT_EQ(counter_->calls, 1);
}

TEST_F(Particles, StopLetsParticlesPlayOutThenCallsBack) {
  // A looping system does not end by itself, so the end seen here comes from Stop().
  system_->looping = true;
  system_->stopAction = ParticleSystemStopAction::Callback;
  world_.StepFrames(10, 0.02f);
  system_->Stop();
  EXPECT_FALSE(system_->isPlaying());
  const int alive = system_->particleCount();
  // 0.1 s after Stop() the youngest particles are still within their 0.3 s; after 15 more frames
  // (0.4 s) none can be.
  world_.StepFrames(5, 0.02f);
  EXPECT_LE(system_->particleCount(), alive);
  EXPECT_GT(system_->particleCount(), 0);
  EXPECT_EQ(counter_->calls, 0);
  world_.StepFrames(15, 0.02f);
  EXPECT_EQ(system_->particleCount(), 0);
  EXPECT_EQ(counter_->calls, 1);
}

TEST_F(Particles, StopActionsDisableOrDestroyTheObject) {
  system_->stopAction = ParticleSystemStopAction::Disable;
  world_.StepFrames(60, 0.02f);
  EXPECT_FALSE(object_->activeSelf());
  // The Disable action switches the object off without calling the stop handlers.
  EXPECT_EQ(counter_->calls, 0);

  GameObject* other = world_.CreateObject("Smoke");
  auto* smoke = other->AddComponent<ParticleSystem>();
  smoke->looping = false;
  smoke->duration = 0.1f;
  smoke->startLifetime = 0.1f;
  smoke->stopAction = ParticleSystemStopAction::Destroy;
  // The handle turns false once the object is destroyed, whereas the raw pointers must not be used
  // after that.
  Ref<GameObject> handle(other);
  world_.StepFrames(30, 0.02f);
  EXPECT_FALSE(handle);
}

TEST_F(Particles, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  system_->stopAction = ParticleSystemStopAction::Callback;
  // A second handler on the same object shows that an exception in one does not keep the other
  // from running.
  auto* second = object_->AddComponent<StopCounter>();
  counter_->onStop = [] { throw std::runtime_error("boom"); };
  world_.StepFrames(60, 0.02f);
  EXPECT_EQ(counter_->calls, 1);
  EXPECT_EQ(second->calls, 1);
  // Must be an ASSERT, because front() on an empty list is undefined.
  ASSERT_EQ(world_.log().Errors().size(), 1u);
  EXPECT_NE(world_.log().Errors().front().find("boom"), std::string::npos);
}

TEST_F(Particles, AHandlerThrowingAnythingElseIsLoggedToo) {
  system_->stopAction = ParticleSystemStopAction::Callback;
  auto* second = object_->AddComponent<StopCounter>();
  // An int has no what() text, so the log gets a fixed message instead.
  counter_->onStop = [] { throw 7; };
  world_.StepFrames(60, 0.02f);
  EXPECT_EQ(second->calls, 1);
  EXPECT_EQ(world_.log().Errors(), std::vector<std::string>{"unknown exception"});
}

TEST_F(Particles, HandlerMayDestroyTheObject) {
  system_->stopAction = ParticleSystemStopAction::Callback;
  Ref<GameObject> handle(object_);
  // Destroys the system and this handler while the callback is still running. Afterwards object_,
  // system_ and counter_ dangle, so only the handle is checked.
  counter_->onStop = [this] { DestroyImmediate(object_); };
  world_.StepFrames(60, 0.02f);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(world_.log().Errors().empty());
}

TEST_F(Particles, PauseFreezesAndPlayResumes) {
  world_.StepFrames(5, 0.02f);
  system_->Pause();
  EXPECT_TRUE(system_->isPaused());
  EXPECT_FALSE(system_->isPlaying());
  const int count = system_->particleCount();
  const float time = system_->time();
  // 0.4 s of frames pass while paused and must not count: after Play() five frames add 0.1 s to
  // the time held at the pause.
  world_.StepFrames(20, 0.02f);
  EXPECT_EQ(system_->particleCount(), count);
  EXPECT_FLOAT_EQ(system_->time(), time);
  system_->Play();
  world_.StepFrames(5, 0.02f);
  EXPECT_NEAR(system_->time(), time + 0.1f, 1e-4f);
}

TEST_F(Particles, ScaledTimeStopsAtTimeScaleZeroUnlessUnscaled) {
  Time::SetTimeScale(0);
  world_.StepFrames(5, 0.02f);
  EXPECT_FLOAT_EQ(system_->time(), 0);
  system_->useUnscaledTime = true;
  world_.StepFrames(5, 0.02f);
  // Only the second five frames count, 5 x 0.02 s; the first five ran at scale zero.
  EXPECT_NEAR(system_->time(), 0.1f, 1e-4f);
  // The scale is set through a static call and not on the fixture's world, so it is put back here.
  Time::SetTimeScale(1);
}

TEST_F(Particles, CountStaysWithinMaxParticlesAndClearEmpties) {
  system_->looping = true;
  // 1000 a second would give 200 particles in 0.2 s, all still alive, so the limit of 7 is what
  // holds the count.
  system_->emissionRate = 1000;
  system_->maxParticles = 7;
  world_.StepFrames(10, 0.02f);
  EXPECT_EQ(system_->particleCount(), 7);
  system_->Clear();
  EXPECT_EQ(system_->particleCount(), 0);
}

TEST_F(Particles, EachParticleIsOneQuad) {
  world_.StepFrames(10, 0.02f);
  ASSERT_EQ(system_->particleCount(), 4);
  EXPECT_EQ(RenderSystem::current()->lastDrawList().size(), 4u);
}

TEST_F(Particles, DisablingClearsAndEnablingPlaysAgain) {
  world_.StepFrames(5, 0.02f);
  object_->SetActive(false);
  EXPECT_EQ(system_->particleCount(), 0);
  EXPECT_FALSE(system_->isPlaying());
  // Activating starts a new run at time 0; it does not resume at the 0.1 s reached before.
  object_->SetActive(true);
  EXPECT_TRUE(system_->isPlaying());
  EXPECT_FLOAT_EQ(system_->time(), 0);
}

}  // namespace
}  // namespace engine
