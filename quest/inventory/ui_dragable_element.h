// UIDragableElement: the drag of a slot's icon out of the inventory panel (one at a time across
// the panel, one pointer), and the tap that selects or deselects its slot. The end of a drag puts
// the icon back, calls every IBeforeEndDrag of the icon (the scene test) and clears the
// selection. Ignores input while a full-screen advert shows. Shown by tests/ui_drag_drop_test.cpp.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas_group.h"

class UIItem;

// Called on the dragged icon's object just before its drag ends.
class IBeforeEndDrag {
 public:
  virtual ~IBeforeEndDrag() = default;
  virtual void BeforeEndDrag(engine::Vector3 pointerPosition) = 0;
};

class UIDragableElement : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerClickHandler {
 public:
  engine::Ref<UIItem> uiItem;                 // the slot, set by the panel
  engine::Ref<engine::GameObject> hintGm;     // the slot's hint mark
  engine::Multicast<> onBeginDrag;
  engine::Multicast<> OnEndDragging;
  bool useSublingShiftDuringDrag = true;  // lift the slot above its neighbours while dragging
  engine::Vector3 startPos;               // local position to return to
  engine::Ref<engine::CanvasGroup> cg;
  std::optional<int> startSiblingIndex;
  std::optional<int> pointerId;
  std::vector<bool> imagesMaskable;  // recorded once
  bool IsDragging = false;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // Ends the drag; without event data the scene test (IBeforeEndDrag) is skipped.
  void EndDrag(engine::PointerEventData* eventData);

  void ResetPosition();
  void ResetMaskable();
  void DisableMaskable(bool force);
  static void PlaySelectionSound(UIItem* slot);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PutSlotBack();
};
