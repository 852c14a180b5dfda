/*
 * Builds a panel as a tree of objects: a root canvas, a ground image that fills it and carries the
 * text, and one button per definition. An object's children are drawn in order, so the ground is
 * made first and the buttons come on top of it. Build returns the root and hands the buttons back
 * through the vector.
 */
#include "engine/ui/ad_panel_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Size is added to the span between the anchors: anchors (0, 0) and (1, 1) with size 0 fill the
// parent, while equal anchors make it the actual size.
RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
  RectTransform& rt = GetOrAddRectTransform(object);
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// Light text on the panels' dark grounds.
const Color kLabelColor(0.94f, 0.94f, 0.96f, 1.f);
const Color kGroundColor(0.08f, 0.08f, 0.12f, 1.f);

void AddLabel(GameObject& parent, const std::string& text, int size) {
  GameObject* o = GameObject::Create("Label");
  o->transform().SetParent(&parent.transform(), false);
  Place(*o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->color = kLabelColor;
  label->alignment = TextAnchor::MiddleCenter;
  // The label fills its parent and is drawn over it, so as a raycast target it would be hit ahead
  // of the button's image.
  label->raycastTarget = false;
}

// A full-screen interface root above everything, kept across scene loads.
GameObject* MakeRoot(const std::string& name, int sortingOrder) {
  GameObject* root = GameObject::Create(name);
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  // Weighs both ratios equally in log space: a 2160x1920 screen has ratios 2 and 1, so the scale
  // is the square root of 2, about 1.41.
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<GraphicRaycaster>();
  return root;
}

GameObject* AddGround(GameObject& root) {
  GameObject* back = GameObject::Create("Back");
  back->transform().SetParent(&root.transform(), false);
  Place(*back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  back->AddComponent<Image>()->color = kGroundColor;
  return back;
}

GameObject* AddButton(GameObject& root, AdPanelButton button) {
  GameObject* o = GameObject::Create(button.name);
  o->transform().SetParent(&root.transform(), false);
  // Both anchors are the middle of the root's y = 0 edge, so button.position is an offset from
  // there in canvas units.
  Place(*o, {0.5f, 0}, {0.5f, 0}, button.position, {420, 140});
  o->AddComponent<Image>()->color = button.color;
  // Only the callback is moved out of the definition, so the name is still valid for the label
  // below.
  o->AddComponent<Button>()->onClick.AddListener(std::move(button.press));
  AddLabel(*o, button.name, 56);
  return o;
}

}  // namespace

GameObject* AdPanelView::Build(AdPanelDef def, std::vector<GameObject*>& buttons) {
  GameObject* root = MakeRoot(def.name, def.sortingOrder);
  AddLabel(*AddGround(*root), def.text, def.textSize);
  // Cleared first, so a reused vector ends up matching def.buttons index for index.
  buttons.clear();
  for (AdPanelButton& button : def.buttons) buttons.push_back(AddButton(*root, std::move(button)));
  return root;
}

}  // namespace engine
