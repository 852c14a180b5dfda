/*
 * Visits a canvas's graphics depth first, handing each the state gathered from the objects above.
 * For each object, one pass over the components updates that state and pushes the enabled graphics
 * onto the cache's stack; they are visited and popped before the children are entered. The cache
 * keeps the kind of each component type, so the switch can use static casts.
 */
#include "engine/ui/detail/canvas_walk.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine::detail {

namespace {

// Passed by value down the tree, so what one branch changes does not reach its siblings.
struct WalkState {
  float alpha = 1.f;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
};

// What an object's components decide for the walk, found in one pass; its enabled graphics
// go onto the cache's stack.
struct ObjectParts {
  bool sortsItself = false;
  bool masks = false;
  bool hidesGraphic = false;
};

// Graphic is a base class whose subclasses must match too, hence the dynamic_cast; it comes last,
// after the cheaper exact comparisons.
PartKind Classify(const Component& component) {
  const std::type_info& type = typeid(component);
  if (type == typeid(CanvasGroup)) return PartKind::CanvasGroup;
  if (type == typeid(Mask)) return PartKind::Mask;
  if (type == typeid(RectMask2D)) return PartKind::RectMask2D;
  if (type == typeid(Canvas)) return PartKind::Canvas;
  if (dynamic_cast<const Graphic*>(&component)) return PartKind::Graphic;
  return PartKind::Other;
}

ObjectParts Classify(GameObject& object, WalkState& state, WalkCache& cache) {
  ObjectParts parts;
  for (const auto& c : object.components()) {
    Component* component = c.get();
    if (!component->IsAlive()) continue;
    switch (cache.KindOf(*component)) {
      case PartKind::CanvasGroup: {
        const auto* g = static_cast<const CanvasGroup*>(component);
        if (!g->enabled()) break;
        // Drops the alpha and raycast permission gathered so far but keeps the clip, since groups
        // do not lift masks. An ignoring group of 0.8 below one of 0.5 gives 0.8, not 0.4.
        if (g->ignoreParentGroups) state = WalkState{1.f, true, state.clip};
        state.alpha *= Mathf::Clamp01(g->alpha);
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        break;
      }
      case PartKind::Mask: {
        const auto* m = static_cast<const Mask*>(component);
        parts.masks = parts.masks || m->enabled();
        parts.hidesGraphic = parts.hidesGraphic || (m->enabled() && !m->showMaskGraphic);
        break;
      }
      case PartKind::RectMask2D:
        parts.masks = parts.masks || static_cast<const RectMask2D*>(component)->enabled();
        break;
      case PartKind::Canvas: {
        const auto* canvas = static_cast<const Canvas*>(component);
        parts.sortsItself = parts.sortsItself || (canvas->enabled() && canvas->isSortingRoot());
        break;
      }
      case PartKind::Graphic:
        if (auto* g = static_cast<Graphic*>(component); g->enabled()) cache.graphics.push_back(g);
        break;
      case PartKind::Other:
        break;
    }
  }
  return parts;
}

void Walk(GameObject& object, WalkState state, bool isRoot, WalkCache& cache,
          const std::function<void(const GraphicVisit&)>& visit) {
  // An inactive object ends the walk for its whole subtree.
  if (!object.activeInHierarchy()) return;
  const std::size_t first = cache.graphics.size();
  // All components are read before any visit, so a group listed after a graphic on the same object
  // still affects it.
  const ObjectParts parts = Classify(object, state, cache);
  const std::size_t end = cache.graphics.size();
  // The starting canvas normally sorts itself too, so isRoot keeps it from being skipped. For a
  // nested one, the graphics just pushed are taken off again and the subtree is left alone.
  if (!isRoot && parts.sortsItself) {
    cache.graphics.resize(first);
    return;
  }
  // By index: a visit may walk again and grow the stack.
  for (std::size_t i = first; i < end; ++i) {
    // The pointer is copied out because a nested walk may move the vector's storage.
    Graphic* g = cache.graphics[i];
    // A graphic hidden by its mask is still visited, with visible false, and the visitor decides
    // what to do with it.
    visit(GraphicVisit{*g, state.alpha, state.blocksRaycasts, !parts.hidesGraphic,
                       g->maskable ? state.clip : std::nullopt});
  }
  // Popped before descending, so the stack does not grow with the depth of the tree.
  cache.graphics.resize(first);
  // Narrowed only after the object's own graphics were visited: a mask clips its children, not the
  // graphics beside it.
  if (parts.masks) state.clip = MaskClip(object, state.clip);
  for (GameObject* child : object.children()) Walk(*child, state, false, cache, visit);
}

}  // namespace

PartKind WalkCache::KindOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  for (const auto& [known, kind] : kinds_)
    if (known == type) return kind;
  // The kind depends on the type alone, so the first component of a type answers for all later
  // ones.
  const PartKind kind = Classify(component);
  kinds_.emplace_back(type, kind);
  return kind;
}

void WalkCanvas(Canvas& canvas, WalkCache& cache, const std::function<void(const GraphicVisit&)>& visit) {
  // Starts from a neutral state, so groups and masks above the canvas play no part in its walk.
  Walk(canvas.gameObject(), WalkState{}, true, cache, visit);
}

}  // namespace engine::detail
