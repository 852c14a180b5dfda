// RenderSystem: steps particle systems in the animation pass; in the render pass it builds the
// draw list (main camera's clear colour and culled, sorted world renderers, then the draw sources
// by drawOrder) and hands it to the backend. Owns the context's sorting layers and font library;
// current while it lives. Shown by tests/draw_order_test.cpp and tests/render_frame_test.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/core/platform_event.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/fwd.h"
#include "engine/render/render_backend.h"
#include "engine/render/sorting_layer.h"

namespace engine {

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

  IRenderBackend& backend() { return *backend_; }
  // Writes the last frame as a PNG; false with a logged error (also before the first frame).
  bool Screenshot(const std::filesystem::path& path);
  const DrawList& lastDrawList() const { return list_; }

  SortingLayerTable& sortingLayers() { return layers_; }

 private:
  friend class ParticleSystem;
  // Particle systems register while enabled.
  void AddParticleSystem(ParticleSystem& system);
  void RemoveParticleSystem(ParticleSystem& system);
  void AppendWorld(const Camera& camera);
  void AppendSources();

  Context& context_;
  std::unique_ptr<IRenderBackend> backend_;
  SortingLayerTable layers_;
  FontLibrary fonts_;
  std::vector<IDrawSource*> sources_;
  std::vector<Ref<ParticleSystem>> particles_;
  // Every renderer of the loaded scenes in scene order (inactive ones too), as of the world's
  // hierarchy version `renderersVersion_`; of those, the active and enabled ones as of its
  // activity version `liveVersion_`.
  std::vector<Renderer*> renderers_;
  std::uint64_t renderersVersion_ = 0;
  std::vector<Renderer*> live_;
  std::uint64_t liveVersion_ = 0;
  std::vector<int> order_;  // indices into live_ in the last frame's draw order, the undrawn after
  DrawList list_;
  CurrentScope<SortingLayerTable> layersScope_{&layers_};
  CurrentScope<FontLibrary> fontsScope_{&fonts_};
  CurrentScope<RenderSystem> scope_{this};
  CurrentScope<IWindowEventSource> windowEventsScope_{backend_.get()};
};

}  // namespace engine
