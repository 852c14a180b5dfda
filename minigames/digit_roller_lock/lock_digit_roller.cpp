/*
 * Turns pointer input into the digit of one wheel. The pointer handlers store points in the
 * wheel's local space, and Update previews the drag from them by moving, fading and swapping the
 * image. The release then commits the number, reports it to the window and puts the image back at
 * rest. Component lookups are cached on first success and retried while they find nothing, so
 * callers have to handle null.
 */
#include "minigames/digit_roller_lock/lock_digit_roller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/digit_roller_lock/lock_digits_window.h"

LockDigitsWindow* LockDigitRoller::window() {
  if (!_window)
    if (engine::Transform* parent = transform().parent()) _window = parent->GetComponent<LockDigitsWindow>();
  return _window.get();
}

engine::SpriteRenderer* LockDigitRoller::spriteRenderer() {
  if (!_spriteRenderer && transform().childCount() > 0)
    _spriteRenderer = transform().GetChild(0)->GetComponent<engine::SpriteRenderer>();
  return _spriteRenderer.get();
}

engine::BoxCollider2D* LockDigitRoller::box() {
  if (!_box) _box = GetComponent<engine::BoxCollider2D>();
  return _box.get();
}

ISpritesProvider* LockDigitRoller::spritesProvider() {
  // The raw interface pointer cannot tell whether its object still exists, so the owning Behaviour
  // is held in a Ref and a lost owner triggers a new lookup. A provider on the wheel itself wins
  // over the window, and one that is not a Behaviour is dropped.
  if (!_spritesProviderOwner) {
    _spritesProvider = GetComponent<ISpritesProvider>();
    if (!_spritesProvider) _spritesProvider = window();
    _spritesProviderOwner = dynamic_cast<engine::Behaviour*>(_spritesProvider);
    if (!_spritesProviderOwner) _spritesProvider = nullptr;
  }
  return _spritesProvider;
}

int LockDigitRoller::SpriteCount() {
  ISpritesProvider* provider = spritesProvider();
  return provider ? static_cast<int>(provider->Sprites().size()) : 0;
}

void LockDigitRoller::SetCurNumber(int value) {
  // The number is stored even when it has no sprite; an index out of range merely leaves the image
  // unchanged.
  _curNumber = value;
  ISpritesProvider* provider = spritesProvider();
  engine::SpriteRenderer* renderer = spriteRenderer();
  if (!provider || !renderer || value < 0 || value >= SpriteCount()) return;
  const std::shared_ptr<engine::Sprite>& sprite = provider->Sprites()[static_cast<std::size_t>(value)];
  if (renderer->sprite != sprite) renderer->sprite = sprite;
}

void LockDigitRoller::SetIsBlocked(bool value) {
  _isBlocked = value;
  if (value) isPressed = false;
}

void LockDigitRoller::Awake() {
  if (engine::SpriteRenderer* renderer = spriteRenderer()) {
    startDigitPos = renderer->transform().localPosition();
    startDigitRot = renderer->transform().localEulerAngles();
    // Later alphas are multiples of this value, so an image that starts fully transparent is
    // treated as opaque or it would stay invisible.
    initialAlpha = renderer->color.a == 0.f ? 1.f : renderer->color.a;
  }
}

engine::Vector3 LockDigitRoller::ConvertToBox(engine::Vector2 screenPoint) {
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.f})
                                       : engine::Vector3{screenPoint.x, screenPoint.y, 0.f};
  return transform().InverseTransformPoint(world);
}

int LockDigitRoller::CalcDigitByDrag(float hDrag, int current) {
  const float a = minAlphaDist;
  const float drag = std::abs(hDrag);
  // With a = 1, a drag of 1 gives no step, 1.5 gives floor(0.25 + 1) = 1, and 3 gives floor(1 + 1)
  // = 2. minAlphaDist has to be above zero because it is the divisor here and in HandleDrag.
  const int steps = drag <= a ? 0 : static_cast<int>(std::floor((drag - a) / (2.f * a) + 1.f));
  const int count = SpriteCount();
  if (count <= 0) return current;
  // Dragging up lowers the digit and dragging down raises it, rolled back into 0 to count - 1.
  return PlonUtils::RollValueI(hDrag >= 0.f ? current - steps : current + steps, 0, count - 1);
}

int LockDigitRoller::WindowDigit() {
  LockDigitsWindow* w = window();
  if (w && rollerNum >= 0 && static_cast<std::size_t>(rollerNum) < w->combination.size())
    return w->combination[static_cast<std::size_t>(rollerNum)];
  return _curNumber;
}

// Shows the drag without touching _curNumber, which changes at the release.
void LockDigitRoller::HandleDrag(engine::Vector3 drag, bool playSound) {
  engine::SpriteRenderer* renderer = spriteRenderer();
  ISpritesProvider* provider = spritesProvider();
  if (!renderer || !provider) return;
  const int index = CalcDigitByDrag(drag.y, WindowDigit());
  if (index >= 0 && index < SpriteCount()) {
    const std::shared_ptr<engine::Sprite>& sprite = provider->Sprites()[static_cast<std::size_t>(index)];
    // This runs every frame of a press, so comparing sprites limits the tick to the moments when
    // the digit changes.
    if (renderer->sprite != sprite) {
      renderer->sprite = sprite;
      LockDigitsWindow* w = window();
      if (w && w->snd && playSound) w->snd->PlayRand("tick");
    }
  }
  const float a = minAlphaDist;
  // With a = 1, a drag of 1.5 rolls round to -0.5, so the next digit comes in from the opposite
  // side at half alpha. The image is fully faded at distance a, which hides the swap.
  const float y = PlonUtils::RollValueF(drag.y, -a, a);
  const float d = y / a;
  renderer->color = engine::Color(1.f, 1.f, 1.f, initialAlpha - initialAlpha * std::abs(d));
  renderer->transform().SetLocalPosition(startDigitPos + engine::Vector3{0.f, y, 0.f});
  renderer->transform().SetLocalEulerAngles(startDigitRot + rotation * d);
}

void LockDigitRoller::SetCurNumberByActiveSprite() {
  engine::SpriteRenderer* renderer = spriteRenderer();
  ISpritesProvider* provider = spritesProvider();
  if (!renderer || !provider) return;
  const auto& sprites = provider->Sprites();
  // Maps the shown sprite back to its index; with duplicates the first match wins. An unknown
  // sprite changes and confirms nothing.
  const auto found = std::find(sprites.begin(), sprites.end(), renderer->sprite);
  if (found == sprites.end()) return;
  SetCurNumber(static_cast<int>(found - sprites.begin()));
  Confirm();
}

void LockDigitRoller::Confirm() {
  if (LockDigitsWindow* w = window()) w->ConfirmOnNumberChange(rollerNum, _curNumber);
}

void LockDigitRoller::ResetImage() {
  isDragged = false;
  engine::SpriteRenderer* renderer = spriteRenderer();
  if (!renderer) return;
  renderer->color = engine::Color(1.f, 1.f, 1.f, initialAlpha);
  renderer->transform().SetLocalPosition(startDigitPos);
  renderer->transform().SetLocalEulerAngles(startDigitRot);
}

void LockDigitRoller::OnPointerDown(engine::PointerEventData& eventData) {
  isPressed = true;
  isDragged = false;
  if (_isBlocked) return;
  // Both points start equal, so an Update before the first drag event sees a drag of zero.
  pointerDnPoint = pointerDragPoint = ConvertToBox(eventData.position);
}

void LockDigitRoller::OnDrag(engine::PointerEventData& eventData) {
  isDragged = true;
  if (!_isBlocked) pointerDragPoint = ConvertToBox(eventData.position);
}

void LockDigitRoller::Update() {
  if (isPressed && !_isBlocked && type == RollType::Drag) HandleDrag(pointerDragPoint - pointerDnPoint, true);
}

void LockDigitRoller::OnPointerUp(engine::PointerEventData& eventData) {
  isPressed = false;
  if (_isBlocked || type != RollType::Drag) return;
  const engine::Vector3 up = ConvertToBox(eventData.position);
  const int count = SpriteCount();
  bool changed = false;
  if (isDragged) {
    // Measured to the last dragged point, the one the preview used, rather than to the release
    // point.
    SetCurNumber(CalcDigitByDrag(pointerDragPoint.y - pointerDnPoint.y, _curNumber));
    changed = true;
  } else if (count > 0) {
    // A sixth of the height on either side of the local origin bounds the middle third: a height
    // of 6 gives -1 to 1. Press and release must both lie beyond the same bound, so a tap in the
    // middle changes nothing.
    const float h = (box() ? box()->size.y : 1.f) / 6.f;
    if (up.y > h && pointerDnPoint.y > h) {
      SetCurNumber(PlonUtils::RollValueI(_curNumber + 1, 0, count - 1));
      changed = true;
    } else if (up.y < -h && pointerDnPoint.y < -h) {
      SetCurNumber(PlonUtils::RollValueI(_curNumber - 1, 0, count - 1));
      changed = true;
    }
  }
  if (changed) Confirm();
  ResetImage();
}

void LockDigitRoller::OnPointerClick(engine::PointerEventData&) {
  // Drag wheels handle their taps in OnPointerUp, so without this test one tap would count twice.
  if (type != RollType::Click) return;
  const int count = SpriteCount();
  if (count <= 0) return;
  SetCurNumber(PlonUtils::RollValueI(_curNumber + 1, 0, count - 1));
  Confirm();
  LockDigitsWindow* w = window();
  if (w && w->snd) w->snd->PlayRand("tick");
}
