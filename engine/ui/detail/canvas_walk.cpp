#include "engine/ui/detail/canvas_walk.h"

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

bool SortsItself(const GameObject& object) {
  for (const Canvas* c : object.GetComponents<Canvas>())
    if (c->enabled() && c->isSortingRoot()) return true;
  return false;
}

void Walk(GameObject& object, WalkState state, bool isRoot, const std::function<void(const GraphicVisit&)>& visit) {
  if (!object.activeInHierarchy() || (!isRoot && SortsItself(object))) return;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups) state = WalkState{1.f, true, state.clip};
    state.alpha *= Mathf::Clamp01(g->alpha);
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  const bool hidden = HidesMaskGraphic(object);
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled())
      visit(GraphicVisit{*g, state.alpha, state.blocksRaycasts, !hidden, g->maskable ? state.clip : std::nullopt});
  state.clip = ChildClip(object, state.clip);
  for (GameObject* child : object.children()) Walk(*child, state, false, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
  Walk(canvas.gameObject(), WalkState{}, true, visit);
}

}  // namespace engine::detail
