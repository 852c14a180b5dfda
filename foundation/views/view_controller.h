// Views: a ViewController holds named views whose items show and hide scene objects; the static
// registry `all` (first view of a name wins) lets scene data show one item by the path
// "view/item", hiding the view's other items. Items start hidden; a view's default item is shown
// on the controller's first frame. Main thread. Shown by tests/view_controller_test.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"

// Base of components on an item's object that hear its reset, show and hide.
class ViewItemBehaviour : public engine::Behaviour {
 public:
  virtual void OnReset() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
};

struct ViewItemEvents {
  engine::Event<> onShow;
  engine::Event<> onHide;
};

struct ViewItem {
  std::string name;
  engine::Ref<engine::GameObject> gameObj;  // the object it shows and hides
  ViewItemEvents events;
  engine::Ref<engine::Animator> anim;  // looked up on gameObj when empty

  // Activates the object; only when it was inactive, OnShow on its ViewItemBehaviours, then onShow.
  void Show();
  // When the object is active, OnHide on its ViewItemBehaviours and onHide, then deactivates it.
  void Hide();

 private:
  void LookUpAnim();
};

struct View {
  std::string viewName;
  std::string deffItemName;  // shown on the first frame; "" none
  std::vector<ViewItem> items;
  bool isBusy = false;       // not used
  ViewItem* curr = nullptr;  // the item shown last

  ViewItem* GetItem(const std::string& name);
  // Hides the other items, then shows those of this name.
  void ShowViewItem(const std::string& name);
};

class ViewController : public engine::Behaviour {
 public:
  std::vector<View> views;

  // Views of every living controller by name.
  static std::map<std::string, View*>& all();

  // "view/item": shows that item of the registered view.
  static void ShowViewItem(const std::string& path);
  void ShowViewItem2(const std::string& path) { ShowViewItem(path); }
  static View* GetById(const std::string& id);
  void RegistrateViewInAll(View& v);
  void DeleteViewFromAll(View& v);
  void ResetView(View& v);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
