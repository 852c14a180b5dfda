/*
 * Shows one object of a named group at a time. Awake hides the items and registers each view,
 * Start shows the defaults, and later requests come as paths that are split, looked up in the
 * registry and handed to the view. The registry and View::curr hold raw pointers into the views
 * and items vectors, so those vectors must not be resized while the pointers are in use; OnDestroy
 * takes the entries out again.
 */
#include "foundation/views/view_controller.h"

#include "engine/core/log.h"
#include "foundation/utils/plon_utils.h"

namespace {

// Starts with one empty part, so there is always at least one: "" gives one empty part, "Shop/Map"
// gives two, and "Shop/" gives "Shop" and an empty one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

template <class F>
void ForBehaviours(engine::GameObject& object, F call) {
  for (ViewItemBehaviour* behaviour : object.GetComponents<ViewItemBehaviour>()) call(*behaviour);
}

}  // namespace

void ViewItem::LookUpAnim() {
  if (!anim)
    if (engine::GameObject* object = gameObj.get()) anim = object->GetComponent<engine::Animator>();
}

void ViewItem::Show() {
  LookUpAnim();
  engine::GameObject* object = gameObj.get();
  if (!object) return;
  bool wasInactive = false;
  // The flag is set only through the callback, so showing an item that is already active ends here
  // without raising events a second time.
  PlonUtils::ControllActive(object, true, [&wasInactive] { wasInactive = true; });
  if (!wasInactive) return;
  ForBehaviours(*object, [](ViewItemBehaviour& b) { b.OnShow(); });
  events.onShow.Invoke();
}

void ViewItem::Hide() {
  LookUpAnim();
  engine::GameObject* object = gameObj.get();
  if (!object) return;
  if (object->activeSelf()) {
    ForBehaviours(*object, [](ViewItemBehaviour& b) { b.OnHide(); });
    events.onHide.Invoke();
  }
  // The reference is read again because an OnHide or onHide handler may have destroyed the object.
  if (engine::GameObject* still = gameObj.get()) PlonUtils::ControllActive(still, false);
}

ViewItem* View::GetItem(const std::string& name) {
  for (ViewItem& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

// Hiding comes first, so the old item's hide events precede the new item's show events. If several
// items share the name, each is shown and curr ends on the last. An unknown name still hides the
// others and leaves curr as it was.
void View::ShowViewItem(const std::string& name) {
  for (ViewItem& item : items)
    if (item.name != name) item.Hide();
  bool found = false;
  for (ViewItem& item : items)
    if (item.name == name) {
      item.Show();
      curr = &item;
      found = true;
    }
  if (!found) engine::Debug::LogWarning("Have no items with name '" + name + "'");
}

std::map<std::string, View*>& ViewController::all() {
  static std::map<std::string, View*> views;
  return views;
}

void ViewController::ShowViewItem(const std::string& path) {
  const std::vector<std::string> parts = Split(path, '/');
  if (parts.size() != 2) {
    engine::Debug::LogError("Path must contains a 2 parts only! Parts must be separated by '/'");
    return;
  }
  View* view = GetById(parts[0]);
  if (!view) {
    engine::Debug::LogError("View with name '" + parts[0] + "' was not finded!");
    return;
  }
  view->ShowViewItem(parts[1]);
}

View* ViewController::GetById(const std::string& id) {
  auto it = all().find(id);
  return it == all().end() ? nullptr : it->second;
}

void ViewController::RegistrateViewInAll(View& v) {
  // Unnamed views can't be found by path and are left out; a taken name keeps its first view.
  if (v.viewName.empty() || all().contains(v.viewName)) return;
  all()[v.viewName] = &v;
}

void ViewController::DeleteViewFromAll(View& v) {
  if (v.viewName.empty()) return;
  auto it = all().find(v.viewName);
  // The address check keeps a view that lost its name to an earlier one from removing that one's
  // entry.
  if (it != all().end() && it->second == &v) all().erase(it);
}

void ViewController::ResetView(View& v) {
  for (ViewItem& item : v.items) {
    engine::GameObject* object = item.gameObj.get();
    if (!object) continue;
    // A reset raises OnReset alone, without OnHide or onHide, even when the object was active.
    ForBehaviours(*object, [](ViewItemBehaviour& b) { b.OnReset(); });
    if (engine::GameObject* still = item.gameObj.get()) PlonUtils::ControllActive(still, false);
  }
}

void ViewController::Awake() {
  for (View& v : views) {
    ResetView(v);
    RegistrateViewInAll(v);
  }
}

void ViewController::Start() {
  // Goes straight to the view and not through the registry, so a view whose name was already taken
  // still shows its default.
  for (View& v : views)
    if (!v.deffItemName.empty()) v.ShowViewItem(v.deffItemName);
}

void ViewController::OnDestroy() {
  for (View& v : views) DeleteViewFromAll(v);
}
