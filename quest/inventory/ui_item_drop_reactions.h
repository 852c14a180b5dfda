// The two reactions on a slot's icon: UIItemOnDropReactionWithUIItem combines the item dropped
// on it with its own (the dragged item's rule decides; the result enters, then both leave), and
// UIItemOnEndDragReactionWithCollider offers the dragged item, while still held, to the item
// reactions of the top scene object under the drop point. Shown by tests/ui_drag_drop_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "quest/inventory/ui_dragable_element.h"

class UIItem;

class UIItemOnDropReactionWithUIItem : public engine::Behaviour, public engine::IDropHandler {
 public:
  engine::Ref<UIItem> item;  // its slot; the UIItem of its own object when unset

  void OnDrop(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
};

class UIItemOnEndDragReactionWithCollider : public engine::Behaviour, public IBeforeEndDrag {
 public:
  engine::Ref<UIItem> item;  // its slot; the UIItem of its own object when unset

  void BeforeEndDrag(engine::Vector3 pointerPosition) override;

 protected:
  void Awake() override;
};
