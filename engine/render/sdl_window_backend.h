// SdlWindowBackend: implements an SDL2 window of the screen size (scaled down to fit the desktop)
// showing the software frame through a streaming texture, and SDL events as PlatformEvents (mouse
// as pointer 0, left button; Escape, Return, KeypadEnter, Space, Backspace and the arrows; focus,
// minimise, quit). Lacks: touch fingers, text input, user resizing, high-DPI output. Shown by
// tests/sdl_window_backend_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/software_renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlWindowBackend final : public IRenderBackend {
 public:
  // A window for a width x height screen; nullptr with the reason in `error` when SDL has no
  // video to give, or only a driver that shows nothing which SDL_VIDEODRIVER did not name.
  static std::unique_ptr<SdlWindowBackend> Open(int width, int height, const std::string& title, std::string& error);
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  std::string name() const override { return "sdl-window"; }
  void Present(const DrawList& list) override;
  const SoftwareRenderer* frame() override { return presented_ ? &software_ : nullptr; }
  std::vector<PlatformEvent> PollEvents() override;

  float scale() const { return scale_; }  // window pixels per screen pixel

 private:
  SdlWindowBackend() = default;
  // The event for one SDL event, none for events nobody consumes.
  std::optional<PlatformEvent> Translate(const SDL_Event& event) const;
  bool Fit(int width, int height, std::string& error);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;  // screen pixels
  int height_ = 0;
  float scale_ = 1.f;
  SoftwareRenderer software_;
  bool presented_ = false;
};

}  // namespace engine
