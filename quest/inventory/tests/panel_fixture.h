// A small inventory panel for tests: "UI"/"Canvas"/"Inventory" on an overlay canvas, a scroll
// view of 120 x 420 units at the screen's corner (its own rect is the viewport) whose content is
// a column laid out from 10 units below its top, slots of 100 x 100 units 5 apart, a separate
// combination slot, the four arrows and a main camera. Slot i spans 310 - 105 i .. 410 - 105 i:
// three slots fit, the fourth is cut. Hook has an icon of its own, the others share one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/locale/localization.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/inventory/scroll_controller.h"
#include "quest/inventory/tests/inventory_fixture.h"
#include "quest/inventory/ui_dragable_element.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/inventory/ui_item_drop_reactions.h"

namespace inventory_test {

// Builds the panel by hand on top of the started quest. A test calls Hold to fill the inventory
// and Start to run the first frame, and only then looks at the slots.
class PanelFixture : public InventoryFixture {
 protected:
  explicit PanelFixture(int slotCount = 4, std::function<void(engine::TypeRegistry&)> types = {})
      : InventoryFixture(std::move(types)) {
    for (ItemInfo& item : inventory->itemsList) item.iconResourcePath = "Inventory/Rope";
    // Must follow the loop, which gives every item the shared icon first.
    inventory->itemsList[1].iconResourcePath = "Inventory/Hook";
    engine::LocalizationTable table;
    table.AddLanguage("en", "English");
    for (ItemInfo& item : inventory->itemsList) {
      item.name.mTerm = item.key + "Name";
      // The shown name, such as "the Rope", differs from the key "Rope", so a test can tell which
      // of the two reached the player.
      table.SetTranslation(item.name.mTerm, "en", "the " + item.key);
    }
    localization.SetTable(std::move(table));

    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    // The main camera is looked up by this tag.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({0, 0, -10});

    engine::GameObject* ui = world.CreateObject("UI");
    // Keeping the root keeps the canvas and panel below it through scene loads.
    engine::DontDestroyOnLoad(ui);
    engine::GameObject* canvas = world.CreateObject("Canvas", ui);
    engine::GetOrAddRectTransform(*canvas);
    canvas->AddComponent<engine::Canvas>()->Refresh();
    canvas->AddComponent<engine::GraphicRaycaster>();

    engine::GameObject* panelObject = &Rect("Inventory", canvas, {0, 0}, {300, 600}).gameObject();
    engine::RectTransform& scroll = Rect("Scroll", panelObject, {0, 0}, {120, 420});
    scrollRect = scroll.gameObject().AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = false;
    // With no limits and no inertia the content moves exactly as far as the pointer and stops with
    // it, which keeps expected positions simple.
    scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scrollRect->inertia = false;
    controller = scroll.gameObject().AddComponent<ScrollController>();
    controller->scrollRect = scrollRect;

    // Positions name the lower left corner, so a height of 1000 starting at -590 puts the top edge
    // at 410. Slot 0 then spans 310 to 410, and slot 3 spans -5 to 95, cut by 5 units.
    engine::RectTransform& content = Rect("Content", &scroll.gameObject(), {10, 410 - 1000}, {100, 1000});
    scrollRect->content = &content;
    column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 5;
    // The layout may only place the slots. If it also sized or spread them, they would lose their
    // 100 units and the gaps of 5.
    column->childControlHeight = column->childControlWidth = false;
    column->childForceExpandHeight = column->childForceExpandWidth = false;
    for (int i = 0; i < slotCount; ++i) MakeSlot("Slot" + std::to_string(i), &content.gameObject());

    // Loops over the addresses of the members so that each one receives its own object.
    for (auto* arrow : {&buttonUp, &buttonDown, &buttonUpHint, &buttonDownHint})
      *arrow = world.CreateObject("Arrow", panelObject);
    // Sits directly under the canvas, outside the content, so the column neither places nor
    // scrolls it.
    combinationSlot = MakeSlot("Combination", canvas);

    panel = panelObject->AddComponent<UIInventory>();
    panel->verticalLayoutGroup = column;
    panel->scrollController = controller;
    panel->buttonUp = buttonUp;
    panel->buttonDown = buttonDown;
    panel->buttonUpHint = buttonUpHint;
    panel->buttonDownHint = buttonDownHint;
    panel->slotForCombinations = combinationSlot;
    // Speech and hiding go into one list, so a test can check their order as well as their text.
    quest->DialogsItems()->OnSpeech.Add([this](const std::string& text, float) { names.push_back("say " + text); });
    quest->DialogsItems()->OnHide.Add([this](const std::string& text) { names.push_back("hide " + text); });
  }

  engine::RectTransform& Rect(std::string_view name, engine::GameObject* parent, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::GameObject* o = world.CreateObject(name, parent);
    engine::RectTransform& rt = engine::GetOrAddRectTransform(*o);
    // With anchors and pivot all at the lower left, the position is the corner's offset from the
    // parent's corner and sizeDelta is the real size.
    rt.anchorMin = rt.anchorMax = rt.pivot = engine::Vector2::zero();
    rt.sizeDelta = size;
    rt.anchoredPosition = position;
    rt.SyncPosition();
    return rt;
  }

  UIItem* MakeSlot(const std::string& name, engine::GameObject* parent) {
    engine::RectTransform& slot = Rect(name, parent, {0, 0}, {100, 100});
    auto* item = slot.gameObject().AddComponent<UIItem>();
    item->highlight = world.CreateObject("Highlight", &slot.gameObject());
    item->hint = world.CreateObject("Hint", &slot.gameObject());
    // An icon of 80 units placed at 10, 10 leaves a margin of 10 on every side of the slot.
    item->itemIcon = Rect("Icon", &slot.gameObject(), {10, 10}, {80, 80}).gameObject().AddComponent<engine::Image>();
    return item;
  }

  // Held items in catalog order, then the first frame of the panel.
  void Hold(std::initializer_list<const char*> keys) {
    for (const char* key : keys) inventory->AddItemToPlayerInventory(key);
  }
  void Start() { world.Step(); }

  // An index past the last slot throws instead of reading outside the list.
  UIItem& Slot(std::size_t i) { return *panel->itemsSlots.at(i); }
  // Gives one entry per slot, hidden ones included: "-" for an inactive slot and "?" for an active
  // one without an item. If only slot 0 of four shows Rope, the result is Rope, -, -, -.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const engine::Ref<UIItem>& slot : panel->itemsSlots)
      shown.push_back(!slot->gameObject().activeSelf() ? "-" : slot->item ? slot->item->key : "?");
    return shown;
  }
  // Needs a slot whose dragableElement is set, as the pointer is followed unchecked.
  UIDragableElement& Drag(std::size_t i) { return *Slot(i).dragableElement; }
  engine::PointerEventData Pointer(engine::Vector2 position, engine::GameObject* dragged = nullptr) {
    engine::PointerEventData data;
    // Press and current position are equal, so the event starts with no movement; a test that
    // needs a distance changes one of them.
    data.position = data.pressPosition = position;
    data.pointerDrag = dragged;
    return data;
  }

  engine::Localization localization;
  // Declared after localization because it points to it: members are destroyed in reverse, so the
  // scope ends first.
  engine::CurrentScope<engine::Localization> localizationScope{&localization};
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<ScrollController> controller;
  engine::Ref<engine::VerticalLayoutGroup> column;
  engine::Ref<engine::GameObject> buttonUp, buttonDown, buttonUpHint, buttonDownHint;
  engine::Ref<UIItem> combinationSlot;
  UIInventory* panel = nullptr;
  std::vector<std::string> names;
};

}  // namespace inventory_test
