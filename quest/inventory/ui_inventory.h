// UIInventory: the inventory panel in the persistent canvas ("UI"/"Canvas"/"Inventory"): a
// column of UIItem slots (grown by cloning the first, never shrunk) showing the held items in
// catalog order, the item selection, hint marks counted per key, the scroll and hint arrows and
// a combination slot offering an off-screen partner while an item is dragged. Main thread.
// Shown by tests/ui_inventory_test.cpp.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/persist/persist_game_object.h"
#include "quest/dialogs/localized_string.h"

class InventoryManager;
class ScrollController;
class UIDragableElement;
class UIItem;
struct ItemInfo;

class UIInventory : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  // The cached panel, else "UI"/"Canvas"/"Inventory"'s UIInventory (none when a step is missing).
  static UIInventory* Instance();
  static void ResetStatics() { instance.Reset(); }

  engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;  // layout of the slot column
  engine::Ref<ScrollController> scrollController;
  engine::Ref<engine::GameObject> buttonUp;
  engine::Ref<engine::GameObject> buttonDown;
  engine::Ref<engine::GameObject> buttonUpHint;
  engine::Ref<engine::GameObject> buttonDownHint;
  engine::Ref<UIItem> slotForCombinations;
  std::vector<LocalizedString> YouCantApplyThisItemHere;  // said when an item does not fit

  std::vector<engine::Ref<UIItem>> itemsSlots;
  std::map<std::string, int> hinted;  // key -> hints naming it
  engine::Ref<UIItem> selected;
  bool firstPopulate = true;
  bool scrollUp = false;
  bool scrollDown = false;
  std::array<engine::Vector3, 4> cornersBuffer;
  engine::Ref<UIDragableElement> draggingNow;

  // With none: whether nothing is selected.
  bool IsItemSelected(const UIItem* item) const;
  std::optional<std::string> GetSelectedItemKey() const;
  void Select(UIItem* item);
  static void ShowItemName(UIItem* slot, bool show);
  void Redraw() { PopulateInventory(); }

  void RedrawHinting();
  void AddToHinted(const std::string& key);
  void RemFromHinted(const std::string& key, bool force);
  bool IsHinted(const std::string& key) const;

  void ScrollUp(bool pressed) { scrollUp = pressed; }
  void ScrollDown(bool pressed) { scrollDown = pressed; }
  void Clear();
  void RemoveItemsFromSlots();

  void OnSlotBeginDragging();
  void OnSlotEndDragging();
  void OnItemAdded(const std::string& key);
  void OnItemRemoved(const std::string& key);

  void OnPersistInit(PersistGameObject& persist) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PopulateInventory();
  void SetUpSlots();
  void SetItemOnSlot(UIItem& slot, ItemInfo* item);
  void OnItemChanged();
  bool AnySlotDragging() const;
  void UpdateScrollButtons();
  void UpdateHintButtons();
  void UpdateCombinationSlot();
  UIItem* CombinationPartner();
  engine::RectTransform* Viewport() const;
  void CornersInViewport(engine::RectTransform& rect);
  bool IsFullyVisible(engine::RectTransform& rect);
  bool IsHidden(engine::RectTransform& rect);
  void ForceLayout();
  engine::Routine UpdateButtonsNextFrame();

  engine::Ref<InventoryManager> subscribed_;
  static inline engine::Ref<UIInventory> instance;
};
