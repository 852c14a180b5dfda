// ScrollController: stands between the pointer and the inventory's scroll view. Per gesture it
// scrolls the column, selects the pointed slot (tap, or a 0.5 s hold), or turns a drag over the
// selected slot into that item's drag; it also scrolls by the panel's arrow requests, by scaled
// time. Instance is kept across loads once found. Shown by tests/scroll_controller_test.cpp.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/scroll_rect.h"

class UIItem;

enum class ButtonScroll { None = 0, Up = 1, Down = 2 };

class ScrollController : public engine::Behaviour,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IScrollHandler,
                         public engine::IPointerClickHandler {
 public:
  static ScrollController* Instance();
  static void ResetStatics() { instance.Reset(); }

  engine::Ref<engine::ScrollRect> scrollRect;
  float longPressTime = 0.5f;                      // seconds (unscaled)
  float buttonScrollSpeedByViewportHeight = 0.5f;  // viewport heights per second
  ButtonScroll thisFrameButtonScroll = ButtonScroll::None;
  std::optional<float> pressStartTime;  // unscaled time of the last press
  bool longPress = false;
  bool IsDragging = false;
  bool slotPrevUseSubling = true;
  engine::Ref<engine::Transform> slotPrevParent;

  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  // Without event data (to cut a drag short) the steps that need it are skipped.
  void OnEndDrag(engine::PointerEventData* eventData);
  void OnScroll(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  UIItem* GetPointedSlot() const;
  void SelectPointedItem();
  static void PlaySelectionSound(UIItem* slot);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ClearGesture();
  float ButtonScrollSpeed() const;

  engine::Vector2 pointer_;  // last pointer position seen, screen pixels
  static inline engine::Ref<ScrollController> instance;
};
