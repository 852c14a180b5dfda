/*
 * Opens a window scaled to the desktop, shows each DrawList in it and turns SDL events into
 * PlatformEvents in screen coordinates. Present keeps a copy of the list, then tries the
 * accelerated renderer and falls back to software when that returns false. The software frame is
 * made at most once per presented list, whether the fallback or frame() asks first. Fit keeps the
 * window, the scale and the streaming texture in step with the list's size, and Translate relies
 * on that same scale.
 */
#include "engine/render/sdl_window_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/detail/video_driver.h"

namespace engine {

namespace {

// The largest scale up to 1 that keeps both sides within 90% of the desktop. A 1080x1920 screen on
// a 1920x1080 desktop gets min(1, 1.6, 0.506), about 0.506. An unknown desktop size gives 1.
float FitScale(int width, int height) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return 1.f;
  const float room = 0.9f;  // leaves space for the desktop's panels and the title bar
  return std::min({1.f, room * static_cast<float>(mode.w) / static_cast<float>(width),
                   room * static_cast<float>(mode.h) / static_cast<float>(height)});
}

// A null result makes Translate drop the key.
const char* KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return "Escape";
    case SDLK_RETURN:
      return "Return";
    case SDLK_KP_ENTER:
      return "KeypadEnter";
    case SDLK_SPACE:
      return "Space";
    case SDLK_BACKSPACE:
      return "Backspace";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(int width, int height, const std::string& title,
                                                         std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the screen has no pixels";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // A driver that shows nothing is accepted when the hint names it, which lets runs without a
  // display ask for one.
  if (driver && detail::VideoDriverShowsNothing(driver) &&
      !detail::VideoDriverRequested(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    error = std::string("no display: SDL's only video driver is '") + driver + "', which shows nothing";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here on the destructor undoes SDL_InitSubSystem, so later failures just return; the
  // earlier exit above has to quit by hand.
  std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
  backend->scale_ = FitScale(width, height);
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * backend->scale_)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * backend->scale_)));
  backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!backend->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
  if (!backend->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  // width_ is still 0, so this records the size without resizing the window just created.
  backend->Fit(width, height);
  backend->accelerated_ = std::make_unique<SdlListRenderer>(backend->renderer_);
  return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
  // The list renderer destroys its SDL textures through the SDL renderer, so it must go before
  // that renderer does.
  accelerated_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::Fit(int width, int height) {
  if (width == width_ && height == height_) return;
  // The texture has the old size; PresentSoftware makes a new one when next needed.
  if (texture_) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (width_ > 0) {
    scale_ = FitScale(width, height);
    SDL_SetWindowSize(window_, std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale_))),
                      std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale_))));
  }
  width_ = width;
  height_ = height;
}

void SdlWindowBackend::Present(const DrawList& list) {
  // The copy lets frame() rasterise after the caller's list has changed or gone. An empty list is
  // kept too, but leaves the window's picture as it was.
  kept_ = list;
  presented_ = true;
  rasterised_ = false;
  if (list.width() <= 0 || list.height() <= 0) return;
  Fit(list.width(), list.height());
  if (!accelerated_ || !accelerated_->Draw(list, scale_)) PresentSoftware(list);
  SDL_RenderPresent(renderer_);
}

void SdlWindowBackend::PresentSoftware(const DrawList& list) {
  software_.Render(list);
  rasterised_ = true;
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_) {
      Debug::LogError(std::string("RENDER: cannot make the window's frame texture: ") + SDL_GetError());
      return;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);  // smooth when the window is scaled down
  }
  // Present has already called Fit, so width_ matches the software frame and the row pitch is
  // right.
  SDL_UpdateTexture(texture_, nullptr, software_.pixels(), width_ * 4);
  // A refused accelerated draw can leave a clip rect and part of a picture behind; both are
  // removed before the copy.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

const SoftwareRenderer* SdlWindowBackend::frame() {
  if (!presented_) return nullptr;
  if (!rasterised_) {
    software_.Render(kept_);
    rasterised_ = true;
  }
  return &software_;
}

std::optional<PlatformEvent> SdlWindowBackend::Translate(const SDL_Event& e) const {
  PlatformEvent out;
  // Window pixel centres to screen pixels, y up.
  auto toScreen = [this](int x, int y) {
    // The half pixels map centre to centre. At scale 0.5 and height 100, window pixel (0, 0)
    // covers two screen pixels each way and maps to (0.5, 98.5); at scale 1 it maps to (0, 99).
    return Vector2{(static_cast<float>(x) + 0.5f) / scale_ - 0.5f,
                   static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) / scale_ - 0.5f};
  };
  switch (e.type) {
    case SDL_QUIT:
      out.type = PlatformEventType::Quit;
      return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::PointerDown : PlatformEventType::PointerUp;
      out.position = toScreen(e.button.x, e.button.y);
      return out;
    case SDL_MOUSEMOTION:
      out.type = PlatformEventType::PointerMove;
      out.position = toScreen(e.motion.x, e.motion.y);
      return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const char* key = KeyName(e.key.keysym.sym);
      // Auto-repeat is dropped, so a held key yields one KeyDown until its release.
      if (!key || (e.type == SDL_KEYDOWN && e.key.repeat)) return std::nullopt;
      out.type = e.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
      out.key = key;
      return out;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.type = PlatformEventType::FocusGained;
          return out;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.type = PlatformEventType::FocusLost;
          return out;
        case SDL_WINDOWEVENT_MINIMIZED:
          out.type = PlatformEventType::Minimized;
          return out;
        case SDL_WINDOWEVENT_RESTORED:
          out.type = PlatformEventType::Restored;
          return out;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

std::vector<PlatformEvent> SdlWindowBackend::PollEvents() {
  std::vector<PlatformEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (std::optional<PlatformEvent> out = Translate(e)) events.push_back(std::move(*out));
  return events;
}

}  // namespace engine
