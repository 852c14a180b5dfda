// RenderSystem: the frame's drawing. In the animation pass it steps the enabled particle
// systems; in the render pass it builds the draw list: the clear colour and world renderers of
// the main camera (culled by its layer mask and view; sorted by sorting layer, sortingOrder,
// distance far to near, then scene order), then the items of the draw sources by drawOrder,
// and hands the list to the backend (headless unless another is given). It owns the context's
// sorting layer table and font library and is the current render system while it lives.
// Shown by tests/draw_order_test.cpp and tests/render_frame_test.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/platform_event.h"
#include "engine/render/render_backend.h"
#include "engine/render/sorting_layer.h"

namespace engine {

class Context;
class Camera;
class IDrawSource;
class ParticleSystem;

class RenderSystem final : public FrameSystem {
 public:
  // backend null: a HeadlessBackend.
  explicit RenderSystem(Context& context, std::unique_ptr<IRenderBackend> backend = nullptr);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The current context's render system; nullptr when none is installed.
  static RenderSystem* current() { return CurrentSlot<RenderSystem>::instance; }

  void Animate() override;
  void Render() override;

  // A source stays registered until removed; adding one twice is an assert.
  void AddDrawSource(IDrawSource* source);
  void RemoveDrawSource(IDrawSource* source);

  void SetBackend(std::unique_ptr<IRenderBackend> backend);
  IRenderBackend& backend() { return *backend_; }
  // The backend's window and input events since the last call.
  std::vector<PlatformEvent> PollEvents() { return backend_->PollEvents(); }
  // Writes the last frame as a PNG; false with a logged error (also before the first frame).
  bool Screenshot(const std::filesystem::path& path);
  const DrawList& lastDrawList() const { return list_; }

  SortingLayerTable& sortingLayers() { return layers_; }
  FontLibrary& fonts() { return fonts_; }

  // Particle systems register while enabled.
  void AddParticleSystem(ParticleSystem& system);
  void RemoveParticleSystem(ParticleSystem& system);

 private:
  void AppendWorld(const Camera& camera);
  void AppendSources();

  Context& context_;
  std::unique_ptr<IRenderBackend> backend_;
  SortingLayerTable layers_;
  FontLibrary fonts_;
  std::vector<IDrawSource*> sources_;
  std::vector<Ref<ParticleSystem>> particles_;
  DrawList list_;
  CurrentScope<SortingLayerTable> layersScope_{&layers_};
  CurrentScope<FontLibrary> fontsScope_{&fonts_};
  CurrentScope<RenderSystem> scope_{this};
};

}  // namespace engine
