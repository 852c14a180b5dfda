/*
 * Runs the interface's work in each frame over lists of registered canvases, layout controllers
 * and scroll rects. EarlyUpdate refreshes the root canvases; Animate then rebuilds layouts and
 * advances scrolling. A layout is rebuilt per root, when the root is new, marked or its signature
 * differs from the stored one. Registration goes through AddOnce and RemoveItem, which also clear
 * out references to destroyed objects.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/context.h"
#include "engine/core/time.h"
#include "engine/ui/ad_panel_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

// Adding an item twice leaves one entry, so callers need not track whether they have registered.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  if (std::none_of(list.begin(), list.end(), [&item](const Ref<T>& r) { return r.get() == &item; }))
    list.emplace_back(&item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&item](const Ref<T>& r) { return !r || r.get() == &item; });
}

// Copies the live entries, so that callbacks may add and remove while a pass runs.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
  std::vector<T*> out;
  for (const Ref<T>& r : list)
    if (T* p = r.get()) out.push_back(p);
  return out;
}

}  // namespace

void UiSystem::AddCanvas(Canvas& canvas) { AddOnce(canvases_, canvas); }
void UiSystem::RemoveCanvas(Canvas& canvas) { RemoveItem(canvases_, canvas); }
void UiSystem::AddLayoutController(Behaviour& controller) {
  AddOnce(controllers_, controller);
  // A new controller may leave the signature as it was, so the root is marked to force a rebuild.
  MarkLayoutForRebuild(LayoutRebuilder::LayoutRoot(GetOrAddRectTransform(controller.gameObject())));
}
void UiSystem::RemoveLayoutController(Behaviour& controller) {
  RemoveItem(controllers_, controller);
  // Only looks for a rect transform, where adding creates a missing one, so that removal does not
  // add a component.
  if (auto* rt = AsRectTransform(&controller.transform()))
    MarkLayoutForRebuild(LayoutRebuilder::LayoutRoot(*rt));
}
void UiSystem::AddScrollRect(ScrollRect& scrollRect) { AddOnce(scrollRects_, scrollRect); }
void UiSystem::RemoveScrollRect(ScrollRect& scrollRect) { RemoveItem(scrollRects_, scrollRect); }

void UiSystem::MarkLayoutForRebuild(RectTransform& root) { AddOnce(marked_, root); }

void UiSystem::EarlyUpdate() {
  for (Canvas* c : Live(canvases_))
    if (c->isActiveAndEnabled() && c->isRootCanvas()) c->Refresh();
}

void UiSystem::Animate() {
  // Layouts come first, so that scrolling works with the content sizes of this frame.
  UpdateLayouts();
  // Unscaled time keeps lists moving while the game's time scale is 0.
  const float dt = Time::unscaledDeltaTime();
  for (ScrollRect* s : Live(scrollRects_))
    if (s->isActiveAndEnabled()) s->Advance(dt);
}

void UiSystem::UpdateLayouts() {
  std::vector<RectTransform*> roots;
  for (Behaviour* c : Live(controllers_)) {
    if (!c->isActiveAndEnabled()) continue;
    RectTransform* root = &LayoutRebuilder::LayoutRoot(GetOrAddRectTransform(c->gameObject()));
    // Several controllers can share a root, which is then handled once.
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  std::vector<LayoutState> next;
  std::vector<float> signature;
  for (RectTransform* root : roots) {
    LayoutRebuilder::Signature(*root, signature);
    auto previous = std::find_if(layouts_.begin(), layouts_.end(), [root](const LayoutState& s) { return s.root.get() == root; });
    const bool marked = std::any_of(marked_.begin(), marked_.end(), [root](const Ref<RectTransform>& r) { return r.get() == root; });
    if (marked || previous == layouts_.end() || previous->signature != signature) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
      // The rebuild can itself change the values in the signature. Storing the one from before
      // would make the next pass see a difference and rebuild again.
      LayoutRebuilder::Signature(*root, signature);
    }
    next.push_back(LayoutState{Ref<RectTransform>(root), signature});
  }
  // Roots without an active controller drop out here, so they count as new and are rebuilt when
  // one returns.
  layouts_ = std::move(next);
  marked_.clear();
}

void InstallUi(Context& context) {
  context.AddOwnedSystem(std::make_unique<UiSystem>());
  context.AddOwnedSystem(std::make_unique<ImmediateGui>());
  context.AddOwnedSystem(std::make_unique<AdPanelView>());
}

}  // namespace engine
