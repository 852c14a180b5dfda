/*
 * Builds one draw list per frame and presents it to the backend. Animate steps the particle
 * systems; Render resets the list, adds the world as seen by the main camera, then adds the draw
 * sources on top. The world pass caches raw renderer pointers and the previous draw order across
 * frames, and refreshes them when the world's hierarchy or activity version moves. Without a main
 * camera the frame is black but the sources still draw.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <numeric>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/headless_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/software_renderer.h"

namespace engine {

namespace {

std::unique_ptr<IRenderBackend> OrHeadless(std::unique_ptr<IRenderBackend> backend) {
  return backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

struct Queued {
  Renderer* renderer;
  int layer;
  int order;
  float depth;  // along the camera's forward
  int index;    // scene order
};

// Sorting layer outranks order, so layer 0 with order 5 draws before layer 1 with order -3.
// Greater depth draws first so nearer things cover it, and scene order settles ties, keeping the
// result the same from frame to frame although std::sort is not stable.
bool DrawsBefore(const Queued& a, const Queued& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.index < b.index;
}

// Bounds are culled in X and Y only, which fits a camera looking along Z. The threshold allows a
// tilt of about 0.8 degrees; beyond that, culling is switched off.
bool LooksAlongZ(const Camera& camera) {
  const Vector3 f = camera.transform().forward();
  return f.z > 0.9999f;
}

// `order` again: the drawn ones as drawn, then the rest as they were.
void KeepDrawOrder(std::vector<int>& order, const std::vector<Queued>& drawn) {
  // With order 0 1 2 3 and items 2 then 0 drawn, the result is 2 0 1 3. Culled renderers keep
  // their place in the list, so it stays a full permutation.
  std::vector<char> placed(order.size());
  std::vector<int> next;
  next.reserve(order.size());
  for (const Queued& q : drawn) {
    next.push_back(q.index);
    placed[static_cast<std::size_t>(q.index)] = 1;
  }
  for (int i : order)
    if (!placed[static_cast<std::size_t>(i)]) next.push_back(i);
  order.swap(next);
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Areas that do not overlap collapse to zero size instead of going negative: spans 0 to 10 and
  // 20 to 30 give 20 to 20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

RenderSystem::RenderSystem(Context& context, std::unique_ptr<IRenderBackend> backend)
    : context_(context), backend_(OrHeadless(std::move(backend))) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AddDrawSource(IDrawSource* source) {
  if (!ENGINE_ASSERT(source, "RenderSystem::AddDrawSource: null source")) return;
  if (!ENGINE_ASSERT(std::find(sources_.begin(), sources_.end(), source) == sources_.end(),
                     "RenderSystem::AddDrawSource: the source is already added"))
    return;
  sources_.push_back(source);
}

void RenderSystem::RemoveDrawSource(IDrawSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void RenderSystem::AddParticleSystem(ParticleSystem& system) {
  for (const Ref<ParticleSystem>& r : particles_)
    if (r.get() == &system) return;
  particles_.emplace_back(&system);
}

void RenderSystem::RemoveParticleSystem(ParticleSystem& system) {
  // Also drops references whose system has already been destroyed.
  std::erase_if(particles_, [&system](const Ref<ParticleSystem>& r) { return !r || r.get() == &system; });
}

void RenderSystem::Animate() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Stop actions may disable or destroy systems; step a snapshot.
  const std::vector<Ref<ParticleSystem>> systems = particles_;
  for (const Ref<ParticleSystem>& r : systems)
    if (ParticleSystem* p = r.get(); p && p->isActiveAndEnabled()) p->Advance(p->useUnscaledTime ? unscaled : scaled);
}

void RenderSystem::Render() {
  Camera* camera = Camera::main();
  list_.Reset(context_.device().screenWidth, context_.device().screenHeight,
              camera ? camera->backgroundColor : Color::black());
  if (camera) AppendWorld(*camera);
  AppendSources();
  backend_->Present(list_);
}

void RenderSystem::AppendWorld(const Camera& camera) {
  const CameraProjection view = camera.projection();
  const bool cull = LooksAlongZ(camera);
  const Bounds seen = view.viewBounds();
  World& world = context_.world();
  // Walking every object is costly, so the renderer list is rebuilt only when the hierarchy
  // changes. Enabled state is filtered separately below, so toggling an object needs no new walk.
  if (renderersVersion_ != world.hierarchyVersion()) {
    renderers_.clear();
    world.ForEachObject(
        [this](GameObject& o) {
          for (const auto& c : o.components())
            if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers_.push_back(r);
        },
        true);
    renderersVersion_ = world.hierarchyVersion();
  }
  if (liveVersion_ != world.activityVersion()) {
    live_.clear();
    for (Renderer* r : renderers_)
      if (r->isActiveAndEnabled()) live_.push_back(r);
    liveVersion_ = world.activityVersion();
    // order_ holds indices into live_, so a rebuilt live_ makes the old ones meaningless and the
    // order restarts as scene order.
    order_.resize(live_.size());
    std::iota(order_.begin(), order_.end(), 0);
  }
  std::vector<Queued> queue;
  queue.reserve(live_.size());
  const std::size_t n = live_.size();
  for (std::size_t k = 0; k < n; ++k) {
    // Renderers and their objects lie apart in memory: ask for the next ones early.
    if (k + 16 < n) Prefetch(live_[static_cast<std::size_t>(order_[k + 16])], 5);
    if (k + 10 < n) Prefetch(&live_[static_cast<std::size_t>(order_[k + 10])]->gameObject(), 3);
    if (k + 5 < n) Prefetch(&live_[static_cast<std::size_t>(order_[k + 5])]->transform(), 3);
    const int i = order_[k];
    Renderer* r = live_[static_cast<std::size_t>(i)];
    const int layer = r->gameObject().layer();
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
    // mask of 5 shows layers 0 and 2.
    if (layer < 0 || layer > 31 || !((static_cast<unsigned>(camera.cullingMask) >> layer) & 1u)) continue;
    const Bounds b = r->bounds();
    if (cull && !b.Intersects2D(seen)) continue;
    queue.push_back({r, r->sortingLayerValue(), r->sortingOrder, view.WorldToScreen(b.center).z, i});
  }
  // Visited in the last frame's draw order, the queue is mostly sorted already.
  if (!std::is_sorted(queue.begin(), queue.end(), DrawsBefore)) {
    // order_ only decides the visiting order; the sort is what makes drawing correct, so a stale
    // order costs time but not accuracy.
    std::sort(queue.begin(), queue.end(), DrawsBefore);
    KeepDrawOrder(order_, queue);
  }
  const Rect screen{0, 0, static_cast<float>(list_.width()), static_cast<float>(list_.height())};
  // A camera covering the whole screen needs no extra clip, so its items keep whatever clip they
  // came with.
  const bool clipToViewport = !(view.pixelRect == screen);
  for (std::size_t k = 0; k < queue.size(); ++k) {
    if (k + 8 < queue.size()) Prefetch(queue[k + 8].renderer, 5);
    if (k + 4 < queue.size()) Prefetch(&queue[k + 4].renderer->transform(), 3);
    const Queued& q = queue[k];
    // Marks where this renderer's items begin, so that only they are clipped below.
    const std::size_t first = list_.size();
    q.renderer->AppendDrawItems(view, list_);
    if (!clipToViewport) continue;
    for (std::size_t i = first; i < list_.size(); ++i) {
      DrawItem& item = list_.item(i);
      item.clip = item.clip ? Intersect(*item.clip, view.pixelRect) : view.pixelRect;
    }
  }
}

void RenderSystem::AppendSources() {
  // A source may add or remove sources while it draws, so a copy is walked. Removed ones are
  // skipped by the lookup below, and added ones wait for the next frame. The stable sort keeps
  // equal orders in the order they were added.
  std::vector<IDrawSource*> ordered = sources_;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const IDrawSource* a, const IDrawSource* b) { return a->drawOrder() < b->drawOrder(); });
  for (IDrawSource* s : ordered)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->AppendDrawItems(list_);
}

bool RenderSystem::Screenshot(const std::filesystem::path& path) {
  // Null until a frame has been presented. The headless backend does its rasterising inside this
  // call.
  const SoftwareRenderer* frame = backend_->frame();
  if (!frame) {
    Debug::LogError("RENDER: no frame to save as " + path.string() + " yet");
    return false;
  }
  return frame->SavePng(path);
}

}  // namespace engine
