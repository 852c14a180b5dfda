// Runs with SDL's dummy video driver unless another is set; skipped when SDL has no video.
#include "engine/render/sdl_window_backend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/detail/video_driver.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_renderer.h"

namespace engine {
namespace {

// Opens a 40 x 30 window before each test. When Open returns null, the skip in SetUp keeps the
// test body from running, so tests may use backend_ without checking it.
class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument, 0, leaves a driver already chosen in the environment alone.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    backend_ = SdlWindowBackend::Open(40, 30, "test", error);
    if (!backend_) GTEST_SKIP() << "no SDL video: " << error;
  }

  // SDL copies the event into its queue, so callers can go on changing and pushing the same
  // variable. A failed ASSERT here leaves only this helper, not the calling test.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  std::unique_ptr<SdlWindowBackend> backend_;
};

TEST_F(SdlWindow, ShowsTheSameFrameAsTheSoftwareRenderer) {
  DrawList list;
  list.Reset(40, 30, Color::blue());
  list.Add(DrawItem::Rectangle({5, 5, 10, 20}, Color(1, 0, 0, 0.5f)));
  // There is no frame until the first Present.
  EXPECT_EQ(backend_->frame(), nullptr);
  backend_->Present(list);
  SoftwareRenderer reference;
  reference.Render(list);
  ASSERT_NE(backend_->frame(), nullptr);
  // Compared exactly, without tolerance, including the blended half-transparent quad.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(backend_->frame()->Pixel(x, y), reference.Pixel(x, y)) << x << ", " << y;
}

TEST_F(SdlWindow, FollowsANewScreenSize) {
  DrawList list;
  // The window was opened at 40 x 30, so the frame has to take its size from the list. Pixel (59,
  // 19) is the far corner and exists only at the new size.
  list.Reset(60, 20, Color::green());
  backend_->Present(list);
  EXPECT_EQ(backend_->frame()->width(), 60);
  EXPECT_EQ(backend_->frame()->Pixel(59, 19), (Color32{0, 255, 0, 255}));
}

TEST_F(SdlWindow, TurnsSdlEventsIntoPlatformEvents) {
  // The positions below are compared in list pixels, which equal window coordinates only at scale
  // 1.
  ASSERT_EQ(backend_->scale(), 1.f);
  DrawList list;
  list.Reset(40, 30, Color::black());
  backend_->Present(list);
  // Opening and showing a window can queue events of its own. Pumping first brings them into the
  // queue so that the flush removes them; otherwise they would upset the count and the indexes
  // below.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 3;
  e.button.y = 0;
  Push(e);
  e.button.button = SDL_BUTTON_RIGHT;
  Push(e);  // not consumed
  // SDL_Event is a union, so it is zeroed before switching to another kind of event. Leftover
  // bytes from the button fields would otherwise be read as motion fields.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 29;
  Push(e);
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 29;
  Push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  Push(e);
  // Still a key-down event; only the key symbol differs from the one just pushed.
  e.key.keysym.sym = SDLK_a;
  Push(e);  // not a listed key
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_KP_ENTER;
  Push(e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  Push(e);
  e.key.keysym.sym = SDLK_BACKSPACE;
  Push(e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  Push(e);
  e.window.event = SDL_WINDOWEVENT_MOVED;
  Push(e);  // not consumed
  e = {};
  e.type = SDL_QUIT;
  Push(e);

  const std::vector<PlatformEvent> events = backend_->PollEvents();
  // Thirteen events were pushed and three are not consumed: the right button, the A key and the
  // window move. This is an ASSERT because the lines below index up to 9.
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events[0].type, PlatformEventType::PointerDown);
  EXPECT_EQ(events[0].pointerId, 0);
  // SDL counts y down from the top and the engine counts up from the bottom, so in a 30-pixel-high
  // window y 0 becomes 30 - 1 - 0 = 29.
  EXPECT_EQ(events[0].position, (Vector2{3, 29}));  // top row of the window is the top of the screen
  EXPECT_EQ(events[1].type, PlatformEventType::PointerMove);
  EXPECT_EQ(events[1].position, (Vector2{10, 0}));
  EXPECT_EQ(events[2].type, PlatformEventType::PointerUp);
  EXPECT_EQ(events[3].type, PlatformEventType::KeyDown);
  EXPECT_EQ(events[3].key, "Escape");
  EXPECT_EQ(events[4].type, PlatformEventType::KeyUp);
  EXPECT_EQ(events[4].key, "KeypadEnter");
  EXPECT_EQ(events[5].key, "Space");
  EXPECT_EQ(events[6].key, "Backspace");
  EXPECT_EQ(events[7].type, PlatformEventType::FocusLost);
  EXPECT_EQ(events[8].type, PlatformEventType::Minimized);
  EXPECT_EQ(events[9].type, PlatformEventType::Quit);
  // The first poll emptied the queue, and the ignored events were taken out as well.
  EXPECT_TRUE(backend_->PollEvents().empty());
}

TEST(VideoDriver, OnlyDriversThatShowNothingAreRefusedUnlessNamed) {
  struct Case {
    const char* driver;
    const char* requested;
    bool refused;
  };
  // A null request stands for an unset variable. The rows show that the request is a
  // comma-separated list, that spaces and letter case do not matter, and that names must match
  // whole: "dummyx" does not ask for "dummy".
  const Case cases[] = {
      {"x11", nullptr, false},          {"wayland", nullptr, false},       {"KMSDRM", nullptr, false},
      {"offscreen", nullptr, true},     {"dummy", nullptr, true},          {"evdev", nullptr, true},
      {"dummy", "x11", true},           {"dummy", "dummy", false},         {"offscreen", "x11, offscreen", false},
      {"offscreen", "OFFSCREEN", false}, {"dummy", "", true},              {"dummy", "dummyx", true},
  };
  for (const Case& c : cases) {
    const bool refused = detail::VideoDriverShowsNothing(c.driver) && !detail::VideoDriverRequested(c.driver, c.requested);
    EXPECT_EQ(refused, c.refused) << c.driver << " / " << (c.requested ? c.requested : "(unset)");
  }
}

// Restores an environment variable when it goes.
class ScopedEnv {
 public:
  // The old value is copied before the change, because setenv or unsetenv may invalidate the
  // pointer getenv returned. A null value unsets the variable. Only the pointer to the name is
  // kept, so the name must outlive this object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was unset, which differs from being set to an empty string; the
  // destructor unsets it in the first case and sets it in the second.
  std::optional<std::string> old_;
};

TEST(SdlWindowDisplay, WithoutADisplayNoWindowOpensUnlessADriverIsNamed) {
  ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  std::string error;
  auto backend = SdlWindowBackend::Open(40, 30, "test", error);
  // Some machines can show a window with neither display variable set, so success is accepted as
  // long as the chosen driver shows something.
  if (backend) {
    EXPECT_FALSE(detail::VideoDriverShowsNothing(SDL_GetCurrentVideoDriver())) << SDL_GetCurrentVideoDriver();
  } else {
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
  }
  // SDL has one current video driver per process, so the first window is released before another
  // driver is asked for.
  backend.reset();
  // Goes out of scope before driver does, so the variable first returns to unset and then to its
  // value from before the test.
  ScopedEnv named("SDL_VIDEODRIVER", "dummy");
  backend = SdlWindowBackend::Open(40, 30, "test", error);
  ASSERT_TRUE(backend) << error;
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
}

}  // namespace
}  // namespace engine
