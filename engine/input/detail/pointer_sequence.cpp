/*
 * Turns pointer changes into handler calls, with the record carrying press, drag and hover state
 * from one step to the next. Press picks the press and drag objects, Drag and Release act on them,
 * and Hover keeps the list of entered objects in step with the hit.
 */
#include "engine/input/detail/pointer_sequence.h"

#include <algorithm>

#include "engine/input/detail/execute_events.h"

namespace engine::detail {
namespace {

void ClearPress(PointerEventData& d) {
  // lastPress is overwritten only by a real press object, so clearing twice keeps it for the click
  // count in Press.
  if (d.pointerPress) d.lastPress = d.pointerPress;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
}

// Climbs from a, nearest first, so the first match is the deepest shared object, possibly a or b
// itself; null for separate trees or a null argument.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

// `from` and its parents below `root`, nearest first.
std::vector<Ref<GameObject>> ChainBelow(GameObject* from, GameObject* root) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = from; o && o != root; o = o->parent()) chain.emplace_back(o);
  return chain;
}

}  // namespace

void Press(PointerRecord& p, GameObject* hit, float now) {
  PointerEventData& d = p.data;
  d.eligibleForClick = true;
  d.delta = Vector2::zero();
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  Hover(p, hit);

  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
  if (!pressed) pressed = EventHandlerOf<IPointerClickHandler>(hit);
  // Presses on one object at 1.0 and 1.2 count 2, as 0.2 is below 0.3; another at 1.6 starts again
  // at 1.
  if (pressed && pressed == d.lastPress.get() && now - d.clickTime < kMultiClickSeconds)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  d.pointerDrag = EventHandlerOf<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), d,
                                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Release(PointerRecord& p, GameObject* hit, bool canceled) {
  PointerEventData& d = p.data;
  Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = EventHandlerOf<IPointerClickHandler>(hit);
  GameObject* pressed = d.pointerPress.get();
  // Handlers are compared, not raw hits, so releasing over another child of the same handler still
  // clicks. An object that is both pressed and dragged stays eligible, and its click then takes
  // precedence over a drop.
  if (!canceled && pressed && pressed == clickHandler && d.eligibleForClick)
    Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
  else if (!canceled && d.pointerDrag && d.dragging)
    ExecuteHierarchy<IDropHandler>(hit, d, &IDropHandler::OnDrop);
  d.eligibleForClick = false;
  ClearPress(d);
  if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void Drag(PointerRecord& p, int pixelDragThreshold) {
  PointerEventData& d = p.data;
  if (!d.pointerDrag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    const float limit = static_cast<float>(pixelDragThreshold);
    // Squared lengths save a root: with a threshold of 10, a move of (6, 8) gives 100 and does not
    // start, while (7, 8) gives 113 and does.
    if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() <= limit * limit) return;
    Execute<IBeginDragHandler>(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
    d.dragging = true;
  }
  // Later moves come here again with a null press object, for which Execute does nothing.
  if (d.pointerPress != d.pointerDrag) {
    Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    d.eligibleForClick = false;
    ClearPress(d);
  }
  Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void Hover(PointerRecord& p, GameObject* target) {
  PointerEventData& d = p.data;
  if (!target || !d.pointerEnter) {
    // The list is moved out first, so the loop does not depend on p.hovered while handlers run.
    std::vector<Ref<GameObject>> left = std::move(p.hovered);
    p.hovered.clear();
    for (const Ref<GameObject>& o : left) Execute<IPointerExitHandler>(o.get(), d, &IPointerExitHandler::OnPointerExit);
    if (!target) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter == target) return;
  GameObject* old = d.pointerEnter.get();
  // Going from A/B to A/C makes A the root: B gets exit, C gets enter, and A hears nothing.
  GameObject* root = CommonRoot(old, target);
  for (const Ref<GameObject>& o : ChainBelow(old, root)) {
    std::erase(p.hovered, o);
    Execute<IPointerExitHandler>(o.get(), d, &IPointerExitHandler::OnPointerExit);
  }
  const std::vector<Ref<GameObject>> entered = ChainBelow(target, root);
  d.pointerEnter = target;
  for (const Ref<GameObject>& o : entered) {
    p.hovered.push_back(o);
    Execute<IPointerEnterHandler>(o.get(), d, &IPointerEnterHandler::OnPointerEnter);
  }
}

}  // namespace engine::detail
