// Selectable: the base of widgets that take pointer input. It follows the pointer's hover and
// press and tints its target graphic with the colour of its state (normal, highlighted,
// pressed, disabled). It is interactable when its own flag and every canvas group above allow;
// otherwise it shows the disabled colour and ignores presses. Shown by tests/button_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "engine/math/color.h"
#include "engine/ui/fwd.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1.f;  // 1..5, brightens the tint
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // none: the graphic on this object

  void SetInteractable(bool value);
  // Its own flag and the canvas groups above allow input.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Keeps the tint in line with field and group changes.
  void Update() override;

  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }
  // Re-applies the state's colour to the target graphic.
  void ApplyTransition();

 private:
  Graphic* target() const;

  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine
