// LockDigitRoller: one wheel of a LockDigitsWindow (its parent). Drag type: dragging slides,
// fades and tilts the digit image and steps the digit at minAlphaDist, 3x, 5x...; a tap on the
// upper or lower third adds or takes one. Click type: each click adds one. Every release or click
// confirms the digit to the window. Shown by tests/lock_digit_roller_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/digit_roller_lock/sprites_provider.h"

class LockDigitsWindow;

class LockDigitRoller : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
 public:
  enum class RollType { Drag = 0, Click = 1 };

  int rollerNum = -1;             // index in the combination; -1: the window's list index
  RollType type = RollType::Drag;
  float minAlphaDist = 1.f;       // half the drag of one digit step, box local units
  engine::Vector3 rotation;       // degrees added to the digit image, times the drag fraction

  engine::Vector3 pointerDnPoint;    // box local space
  engine::Vector3 pointerDragPoint;  // box local space
  bool isPressed = false;
  bool isDragged = false;
  engine::Vector3 startDigitPos;
  engine::Vector3 startDigitRot;
  float initialAlpha = 1.f;

  LockDigitsWindow* window();
  engine::SpriteRenderer* spriteRenderer();
  engine::BoxCollider2D* box();
  ISpritesProvider* spritesProvider();

  int curNumber() const { return _curNumber; }
  void SetCurNumber(int value);
  bool isBlocked() const { return _isBlocked; }
  void SetIsBlocked(bool value);

  engine::Vector3 ConvertToBox(engine::Vector2 screenPoint);
  int CalcDigitByDrag(float hDrag, int current);
  void HandleDrag(engine::Vector3 drag, bool playSound);
  void SetCurNumberByActiveSprite();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int _curNumber = 0;
  bool _isBlocked = false;
  engine::Ref<LockDigitsWindow> _window;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::BoxCollider2D> _box;
  engine::Ref<engine::Behaviour> _spritesProviderOwner;
  ISpritesProvider* _spritesProvider = nullptr;

  int SpriteCount();
  // The window's combination entry of this roller, or the shown digit when it has none.
  int WindowDigit();
  void Confirm();
  void ResetImage();
};
