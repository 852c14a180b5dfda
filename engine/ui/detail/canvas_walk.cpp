#include "engine/ui/detail/canvas_walk.h"

#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine::detail {

namespace {

struct WalkState {
  float alpha = 1.f;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
};

// What an object's components decide for the walk, found in one pass (the walk is hot).
struct ObjectParts {
  std::vector<Graphic*> graphics;
  bool sortsItself = false;
  bool masks = false;
  bool hidesGraphic = false;
};

ObjectParts Classify(GameObject& object, WalkState& state) {
  ObjectParts parts;
  for (const auto& c : object.components()) {
    Component* component = c.get();
    if (!component->IsAlive()) continue;
    const std::type_info& type = typeid(*component);
    if (type == typeid(CanvasGroup)) {
      const auto* g = static_cast<const CanvasGroup*>(component);
      if (!g->enabled()) continue;
      if (g->ignoreParentGroups) state = WalkState{1.f, true, state.clip};
      state.alpha *= Mathf::Clamp01(g->alpha);
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    } else if (type == typeid(Mask)) {
      const auto* m = static_cast<const Mask*>(component);
      parts.masks = parts.masks || m->enabled();
      parts.hidesGraphic = parts.hidesGraphic || (m->enabled() && !m->showMaskGraphic);
    } else if (type == typeid(RectMask2D)) {
      parts.masks = parts.masks || static_cast<const RectMask2D*>(component)->enabled();
    } else if (type == typeid(Canvas)) {
      const auto* canvas = static_cast<const Canvas*>(component);
      parts.sortsItself = parts.sortsItself || (canvas->enabled() && canvas->isSortingRoot());
    } else if (auto* g = dynamic_cast<Graphic*>(component); g && g->enabled()) {
      parts.graphics.push_back(g);
    }
  }
  return parts;
}

void Walk(GameObject& object, WalkState state, bool isRoot, const std::function<void(const GraphicVisit&)>& visit) {
  if (!object.activeInHierarchy()) return;
  const ObjectParts parts = Classify(object, state);
  if (!isRoot && parts.sortsItself) return;
  for (Graphic* g : parts.graphics)
    visit(GraphicVisit{*g, state.alpha, state.blocksRaycasts, !parts.hidesGraphic, g->maskable ? state.clip : std::nullopt});
  if (parts.masks) state.clip = MaskClip(object, state.clip);
  for (GameObject* child : object.children()) Walk(*child, state, false, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
  Walk(canvas.gameObject(), WalkState{}, true, visit);
}

}  // namespace engine::detail
