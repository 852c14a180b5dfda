/*
 * Checks the shared slider behaviour through SliderLock and its group, then the parts that
 * Scene10::Slider does differently. MakeSlider builds a handle that stays inactive, so a test can
 * seed the preferences or attach sounds before activation restores the height. Some tests drag
 * through the world's pointer input, while DragTo calls OnDrag directly for exact heights. The
 * group holds a single slider, so one unlock completes it.
 */
#include "minigames/slider_locks/slider_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefs.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"
#include "minigames/slider_locks/scene10_slider.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A handle on a track from y -2 to 2 whose marker (0.5 above it) unlocks at y 1.5.
template <class S>
S* MakeSlider(engine::testing::TestWorld& world, const char* id) {
  auto point = [&world](const char* name, float y) {
    engine::Transform* t = &world.CreateObject(name)->transform();
    t->SetPosition({0, y, 0});
    return t;
  };
  engine::GameObject* handle = world.CreateObject(id);
  handle->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
  engine::GameObject* marker = world.CreateObject("Marker", handle);
  // The marker is a child and moves with the handle, so a handle at 1 puts it at 1.5, the centre
  // of the band.
  marker->transform().SetLocalPosition({0, 0.5f, 0});
  // Initialize runs its work once, at the first enable, so id and bounds must be set before the
  // handle becomes active.
  handle->SetActive(false);
  S* slider = handle->AddComponent<S>();
  slider->id = id;
  slider->upBound = point("Up", 2);
  slider->lowBound = point("Low", -2);
  slider->targetLevel = point("Target", 1.5f);
  slider->unlockLevel = &marker->transform();
  return slider;
}

class SliderLockTest : public puzzle_test::PuzzleTest {
 protected:
  SliderLockTest() {
    manager = world.CreateWith<SliderLockManager>("Group");
    manager->Blocker = world.CreateObject("Blocker");
    manager->Blocker->SetActive(false);
    manager->OnWin.AddListener([this] { ++won; });
    slider = MakeSlider<SliderLock>(world, "s1");
    slider->manager = manager;
    manager->sliders = {slider};
  }
  float Y() const { return slider->transform().position().y; }
  void Open() {
    slider->gameObject().SetActive(true);
    world.Step();
  }
  // A drag event whose pointer went from press y 0 to y.
  void DragTo(float y) {
    auto e = From({0, 0, 0}, {0, y, 0});
    slider->OnDrag(e);
  }
  // A tick set on a clip far shorter than a frame.
  void AddTicks() {
    auto* sounds = world.CreateWith<PlaySound>("Ticks");
    PlaySound::RandClipInfo info;
    info.name = "tick";
    // Eight samples at 8000 a second last 1 ms, so a tick has ended by the next step and the
    // IsPlaying check in Tick does not swallow the following one.
    info.clips = {engine::AudioClip::Create("click", 8, 1, 8000, std::vector<float>(8, 0.f))};
    info.source = sounds->gameObject().AddComponent<engine::AudioSource>();
    info.source->playOnAwake = false;
    sounds->randSounds.push_back(info);
    slider->tickSound = sounds;
  }

  SliderLockManager* manager = nullptr;
  SliderLock* slider = nullptr;
  int won = 0;
};

TEST_F(SliderLockTest, StoredHeightIsClampedIntoTheTrack) {
  // The key joins the scene name and the id, here Room and s1. The stored 5 is cut to the top at
  // 2, which puts the marker at 2.5, above the band, so the slider is locked.
  engine::Prefs::SetFloat("Rooms1", 5.f);
  Open();
  EXPECT_FLOAT_EQ(Y(), 2.f);
  EXPECT_TRUE(slider->Locked);
}

TEST_F(SliderLockTest, RestoredInsideTheBandStartsUnlockedAndTellsNobody) {
  engine::Prefs::SetFloat("Rooms1", 1.f);
  Open();
  EXPECT_FALSE(slider->Locked);
  // Initialize sets Locked without calling LockFlipped, so the group never runs Check. The 150
  // frames outlast the 2 s win delay, so a late win would show up.
  world.StepFrames(150);
  EXPECT_FALSE(manager->Blocker->activeSelf());
  EXPECT_EQ(won, 0);
}

TEST_F(SliderLockTest, TheBandIncludesBothEdges) {
  const struct {
    float gap, y;
    // Around 1.5 a gap of 0.5 gives 1.25 to 1.75, values a float holds exactly, so the edges
    // themselves can be tested. A gap of 0.05 gives 1.475 to 1.525, tested a little inside and
    // outside.
    bool locked;
  } cases[] = {{0.5f, 1.25f, false}, {0.5f, 1.75f, false}, {0.5f, 1.2499f, true}, {0.5f, 1.7501f, true},
               {0.05f, 1.52f, false}, {0.05f, 1.48f, false}, {0.05f, 1.53f, true}, {0.05f, 1.47f, true}};
  for (const auto& c : cases) {
    slider->unlockLevelGap = c.gap;
    EXPECT_EQ(slider->IsLocked(c.y), c.locked) << c.y << " with gap " << c.gap;
  }
}

TEST_F(SliderLockTest, DraggingIntoTheBandCompletesTheGroupOnce) {
  Open();
  DragWorld({0, 0, 0}, {0, 1, 0}, 0.3f);
  EXPECT_FLOAT_EQ(Y(), 1.f);
  EXPECT_FALSE(slider->Locked);
  EXPECT_TRUE(manager->Blocker->activeSelf());
  EXPECT_EQ(won, 0);
  // The delay is 120 frames at 60 a second; one more lets the coroutine resume.
  world.StepFrames(121);
  EXPECT_EQ(won, 1) << "2 s after the group was complete";
  // At -1 the marker stands at -0.5 and the slider locks again. The next drag starts at -1 because
  // the press has to land on the handle.
  DragWorld({0, 1, 0}, {0, -1, 0}, 0.3f);
  EXPECT_TRUE(slider->Locked);
  DragWorld({0, -1, 0}, {0, 1, 0}, 0.3f);
  world.StepFrames(130);
  EXPECT_EQ(won, 1) << "a re-completion wins nothing more";
  // Deactivation runs OnDisable, which stores the handle's height and not the marker's.
  slider->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Rooms1"), 1.f);
}

TEST_F(SliderLockTest, TicksOnceAtEachStopAndAgainAfterLeavingIt) {
  AddTicks();
  Open();
  auto press = At({0, 0, 0});
  slider->OnPointerDown(press);
  const struct {
    float pointerY;
    // Press and handle both start at 0, so the handle takes the pointer's height clamped to the
    // track: -3 gives -2 and 2.5 gives 2. Going from one end straight to the other ticks at once.
    // Heights 0 and 1.9 lie below the top zone, which begins at 1.95, and rearm the tick, so 2 and
    // 1.96 sound again.
    bool ticks;
  } steps[] = {{-3.f, true}, {-3.5f, false}, {1.97f, true},   {2.5f, false}, {0.f, false}, {2.f, true},
               {1.9f, false}, {1.96f, true},  {-1.99f, false}, {-2.5f, true}};
  for (const auto& s : steps) {
    DragTo(s.pointerY);
    EXPECT_EQ(slider->tickSound->IsPlaying("tick"), s.ticks) << "pointer at " << s.pointerY << ", handle at " << Y();
    world.StepFrames(2);
  }
}

TEST_F(SliderLockTest, PanelSliderTestsItsOwnHeightReportsAndStoresIt) {
  auto* panelSlider = MakeSlider<Scene10::Slider>(world, "p1");
  std::vector<std::string> events;
  panelSlider->OnLocked.AddListener([&] { events.push_back("Locked"); });
  panelSlider->OnUnlocked.AddListener([&] { events.push_back("Unlocked"); });
  panelSlider->OnLockChange.AddListener([&](bool l) { events.push_back(l ? "true" : "false"); });
  panelSlider->gameObject().SetActive(true);
  auto press = At({0, 0, 0});
  panelSlider->OnPointerDown(press);
  auto e = From({0, 0, 0}, {0, 1.5f, 0});
  panelSlider->OnDrag(e);
  // At 1 the marker stands in the band but the handle does not, so the expected lock shows that
  // the handle's own height is tested.
  e = From({0, 0, 0}, {0, 1.f, 0});
  panelSlider->OnDrag(e);
  EXPECT_THAT(events, ElementsAre("Unlocked", "false", "Locked", "true"));
  panelSlider->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Roomp1"), 1.f);
}

}  // namespace
