// SdlWindowBackend: implements an SDL2 window of the screen size (scaled down to fit the desktop)
// drawing each frame's list through SDL's accelerated renderer (SdlListRenderer), and SDL events
// as PlatformEvents (mouse as pointer 0, left button; Escape, Return, KeypadEnter, Space,
// Backspace and the arrows; focus, minimise, quit). frame() rasterises the last list in software
// on demand, as screenshots and pixel checks read it. A frame that needs masks (or that the
// renderer refuses) is rasterised in software and shown through a streaming texture. Lacks: touch
// fingers, text input, user resizing, high-DPI output. Shown by tests/sdl_window_backend_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/sdl_list_renderer.h"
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
  const SoftwareRenderer* frame() override;
  std::vector<PlatformEvent> PollEvents() override;

  float scale() const { return scale_; }  // window pixels per screen pixel

 private:
  SdlWindowBackend() = default;
  // The event for one SDL event, none for events nobody consumes.
  std::optional<PlatformEvent> Translate(const SDL_Event& event) const;
  // Sizes the window for a width x height screen.
  void Fit(int width, int height);
  // Shows the frame rasterised in software.
  void PresentSoftware(const DrawList& list);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;  // screen pixels
  int height_ = 0;
  float scale_ = 1.f;
  std::unique_ptr<SdlListRenderer> accelerated_;
  DrawList kept_;          // the last presented list
  SoftwareRenderer software_;
  bool presented_ = false;
  bool rasterised_ = false;  // software_ holds kept_
};

}  // namespace engine
