/*
 * Drives the bar and the window as the interface would, by calling their click and slider
 * handlers, and checks the options, the widgets, the time scale and the active scene. The fixture
 * builds the object tree in code and registers it last, so each case begins with a hidden window
 * and default settings. Options::inst() is the link between the two components: a case may change
 * a setting there and look at the widgets, or call a handler and look at the setting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/register_foundation.h"
#include "services/install_services.h"
#include "services/register_services.h"
#include "services/settings/options.h"
#include "services/settings/options_bar.h"
#include "services/settings/options_window.h"

namespace {

void RegisterTypes(engine::TypeRegistry& r) {
  RegisterFoundationComponents(r);
  RegisterServicesComponents(r);
  InstallServicesSlots();
}

// The persistent interface: a bar with a mute image and icons, and a window with two sliders,
// a tilt toggle and a hidden debug object. The persistent object comes last, as it registers
// in its Awake and tells everything below it.
class OptionsUiTest : public ::testing::Test {
 protected:
  OptionsUiTest() {
    ui = world.CreateObject("UI");
    engine::GameObject* barObject = world.CreateObject("OptionsBar", ui);
    bar = barObject->AddComponent<OptionsBar>();
    muteImg = world.CreateWith<engine::Image>("Mute", barObject);
    bar->muteImg = muteImg;
    mutedIcon = world.CreateObject("Muted", barObject);
    unmutedIcon = world.CreateObject("Unmuted", barObject);
    bar->mutedIcon = mutedIcon;
    bar->unmutedIcon = unmutedIcon;

    engine::GameObject* windowObject = world.CreateObject("Window", ui);
    window = windowObject->AddComponent<OptionsWindow>();
    music = world.CreateWith<engine::Slider>("Music", windowObject);
    sounds = world.CreateWith<engine::Slider>("Sounds", windowObject);
    tilt = world.CreateWith<engine::Toggle>("Tilt", windowObject);
    debug = world.CreateObject("Debug", windowObject);
    // Hidden from the start, so that the counter test can see it being revealed.
    debug->SetActive(false);
    window->musicVol = music;
    window->soundsVol = sounds;
    window->accelerometerToggle = tilt;
    window->debugObjects = {debug};
    // Adding this runs OnPersistInit on the bar and the window, so the widget references above
    // must be set by now: the bar and the window log an error when the mute image or a slider is
    // missing.
    ui->AddComponent<PersistGameObject>();
  }

  // Declared before the pointers and built before the constructor body, which creates its objects
  // in this world.
  engine::testing::TestWorld world{{.registerTypes = RegisterTypes}};
  engine::GameObject* ui = nullptr;
  OptionsBar* bar = nullptr;
  engine::Image* muteImg = nullptr;
  engine::GameObject* mutedIcon = nullptr;
  engine::GameObject* unmutedIcon = nullptr;
  OptionsWindow* window = nullptr;
  engine::Slider* music = nullptr;
  engine::Slider* sounds = nullptr;
  engine::Toggle* tilt = nullptr;
  engine::GameObject* debug = nullptr;
};

TEST_F(OptionsUiTest, InitialisationHidesTheWindowAndShowsTheSettings) {
  EXPECT_EQ(OptionsWindow::inst.get(), window);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  // No case has changed a setting yet, so these are the default options as the widgets show them
  // right after registration.
  EXPECT_EQ(music->value, 0.5f);
  EXPECT_EQ(sounds->value, 0.5f);
  EXPECT_TRUE(tilt->isOn);
  EXPECT_EQ(muteImg->color, (engine::Color{1, 1, 1, 0.5f}));
  EXPECT_FALSE(mutedIcon->activeSelf());
  EXPECT_TRUE(unmutedIcon->activeSelf());
}

TEST_F(OptionsUiTest, ShowPausesAndHideResumesAtFullSpeed) {
  bar->OnClick_Options();
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  window->Hide();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  // Show replaces 0.25 with 0 and Hide then sets 1, because the window does not remember the
  // earlier scale.
  engine::Time::SetTimeScale(0.25f);
  window->Show();
  window->Hide();
  EXPECT_EQ(engine::Time::timeScale(), 1.f) << "whatever it was before";
}

TEST_F(OptionsUiTest, MuteButtonTogglesAndTintsAndAnyNonZeroCountsAsMuted) {
  struct Case {
    float stored, after;
  };
  // The click only asks whether the value is 0, so 0 becomes 1 while 1 and 0.5 both become 0. The
  // look is checked against the value after the click, which shows that the listener has run by
  // then.
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{0.5f, 0}}) {
    Options::inst().mute.SetValue(c.stored);
    bar->OnClick_Mute();
    EXPECT_EQ(Options::inst().mute.Value(), c.after) << c.stored;
    const bool muted = c.after == 1.f;
    EXPECT_EQ(muteImg->color, muted ? bar->mutedColor : bar->unmutedColor) << c.stored;
    EXPECT_EQ(mutedIcon->activeSelf(), muted);
    EXPECT_EQ(unmutedIcon->activeSelf(), !muted);
  }
}

TEST_F(OptionsUiTest, MovingAVolumeSliderStoresItAndEndsMuting) {
  Options& options = Options::inst();
  options.mute.SetValue(1);
  // Music is already at its default of 0.5, so SetVolume returns before it looks at mute. The 0.8
  // below is a real change: it is stored, and mute drops from 1 to 0.
  window->OnMusicSliderChanged(0.5f);
  EXPECT_EQ(options.mute.Value(), 1.f) << "the same value changes nothing";

  window->OnMusicSliderChanged(0.8f);
  EXPECT_EQ(options.musicVolume.Value(), 0.8f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("OptionsMusicVol", -1), 0.8f);
  EXPECT_EQ(options.mute.Value(), 0.f);

  sounds->SetValue(0.2f);  // the slider's own event is bound in scene data; here, through the call
  window->OnSoundsSliderChanged(sounds->value);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("OptionsSoundsVol", -1), 0.2f);
  window->OnUseAccelerationToggleChange(false);
  EXPECT_EQ(engine::Prefs::GetInt("OptionsUseAccelerometer", -1), 0);
}

TEST_F(OptionsUiTest, SettingsChangedElsewhereMoveTheWidgets) {
  // The window stays hidden throughout, so this also shows that its listeners work while its
  // object is inactive.
  Options::inst().SetConfig({.mute = 0, .musicVolume = 0.1f, .soundsVolume = 0.9f, .useAccelerometer = false}, false);
  EXPECT_EQ(music->value, 0.1f);
  EXPECT_EQ(sounds->value, 0.9f);
  EXPECT_FALSE(tilt->isOn);
}

TEST_F(OptionsUiTest, TheTwentyFirstCounterClickShowsTheDebugObjectsAndShowStartsTheCountAgain) {
  window->Show();
  // Twenty clicks bring the counter to 20, which is not yet above the limit; the next one makes it
  // 21 and reveals the object.
  for (int i = 0; i < 20; ++i) window->UpClickCounter();
  EXPECT_FALSE(debug->activeSelf());
  EXPECT_TRUE(world.log().Contains("clickCnt 20"));
  window->UpClickCounter();
  EXPECT_TRUE(debug->activeSelf());

  // Closing the window does not hide the debug object itself, so the test does it by hand. After
  // the second Show the count restarts at 0, and one click reaches only 1.
  debug->SetActive(false);
  window->Hide();
  window->Show();
  EXPECT_EQ(window->clickCnt, 0);
  window->UpClickCounter();
  EXPECT_FALSE(debug->activeSelf());
}

TEST_F(OptionsUiTest, MainMenuButtonOnlyClosesWhenTheMenuIsActive) {
  // With the menu already active the handler skips the load, so no scene list is needed in this
  // case.
  world.LoadSceneJson(R"({"objects": []})", "MainMenu");
  window->Show();
  window->OnClick_GotoMainMenu();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
}

TEST_F(OptionsUiTest, MainMenuButtonElsewhereLoadsTheMenuAtOnceByName) {
  engine::testing::TempDir content;
  content.Write("build.json", R"({"scenes": ["MainMenu", "Room"]})");
  content.Write("Scenes/MainMenu.scene.json", R"({"objects": [{"name": "Title"}]})");
  content.Write("Scenes/Room.scene.json", R"({"objects": [{"name": "Door"}]})");
  world.context().resources().SetContentRoot(content.path());
  world.context().scenes().SetContentRoot(content.path());
  ASSERT_TRUE(world.context().scenes().LoadBuildOrder());
  // Index 1 is Room, the second entry of the build list, so the click starts from a scene other
  // than the menu.
  ASSERT_TRUE(world.context().scenes().LoadSceneNow(1));
  window->Show();
  window->OnClick_GotoMainMenu();
  // Checked before the next step, since Hide has already restored the scale when the load is asked
  // for.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  world.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
  EXPECT_EQ(OptionsWindow::inst.get(), window) << "the interface stays across the load";
  EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(OptionsUiTest, WithoutTheToggleTheWindowStillWorks) {
  // Cleared after subscribing, so the option still calls the window, which skips the absent
  // toggle. The widget keeps its old state and no error is logged, unlike with a missing slider.
  window->accelerometerToggle = nullptr;
  Options::inst().useAccelerometer.SetValue(false);
  EXPECT_TRUE(tilt->isOn) << "no longer bound";
  EXPECT_TRUE(world.log().Errors().empty());
}

}  // namespace
