/*
 * Lets photos trade places by dragging and reports when each is back in its own. The controller
 * records the right numbers, mirrors the row and listens to OnMoved. A photo tracks its neighbours
 * through trigger events and picks one of them at release. The shared selected pointer allows one
 * photo to be held at a time, and pointerId ties that hold to one pointer.
 */
#include "minigames/drag_swap/photo.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

// The pointer's movement since the press, in world units.
engine::Vector3 WorldMovement(const engine::PointerEventData& e) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  const engine::Vector3 now = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0.f});
  const engine::Vector3 then = camera->ScreenToWorldPoint({e.pressPosition.x, e.pressPosition.y, 0.f});
  return now - then;
}

}  // namespace

// Switches only the collider, and drops the hold if this photo has it; another photo's hold is
// left alone.
void Photo::SetActive(bool value) {
  if (col) col->SetEnabled(value);
  if (!value && selected.get() == this) {
    selected = nullptr;
    pointerId.reset();
  }
}

void Photo::Initialize() {
  col = GetComponent<engine::Collider2D>();
  // The number held at this moment becomes the right one, so this must run before the controller
  // swaps numbers.
  correctNumber = curNumber;
}

void Photo::SetOnCorrectPosition() {
  pointerId.reset();
  selected = nullptr;
  curNumber = correctNumber;
}

void Photo::Release() {
  pointerId.reset();
  if (selected.get() == this) selected = nullptr;
}

void Photo::OnPointerDown(engine::PointerEventData& eventData) {
  if (pointerId || (selected && selected.get() != this)) return;
  pointerId = eventData.pointerId;
  dragStartPos = transform().position();
  selected = this;
}

void Photo::OnDrag(engine::PointerEventData& eventData) {
  if (!pointerId || *pointerId != eventData.pointerId || selected.get() != this) return;
  const engine::Vector3 moved = WorldMovement(eventData);
  // Measured from the start position each time, so neither the movement nor the z shift of -1 adds
  // up over several drag events.
  transform().SetPosition({dragStartPos.x + moved.x, dragStartPos.y + moved.y, dragStartPos.z - 1.f});
}

void Photo::OnPointerUp(engine::PointerEventData& eventData) {
  if (!pointerId) return;
  if (selected.get() == this && *pointerId != eventData.pointerId) return;
  Release();
  Photo* best = this;
  // The photo's own start is the distance to beat. Started at x 0 with a neighbour at x 4 and the
  // same z, a drop at x 3 gives 9 + 1 = 10 to the start and 1 + 1 = 2 to the neighbour, so they
  // swap. A drop at x 1 goes back.
  float bestDistance = (transform().position() - dragStartPos).sqrMagnitude();
  for (const engine::Ref<Photo>& other : photosInRange) {
    if (!other) continue;
    const float d = (other->transform().position() - transform().position()).sqrMagnitude();
    if (d < bestDistance) {
      best = other.get();
      bestDistance = d;
    }
  }
  if (best != this) {
    transform().SetPosition(best->transform().position());
    // The neighbour gets the saved start, not the dropped position, which still carries the drag's
    // z shift.
    best->transform().SetPosition(dragStartPos);
    std::swap(curNumber, best->curNumber);
  } else {
    transform().SetPosition(dragStartPos);
  }
  // Fired even when the photo only went back, so the controller plays its sound and checks then
  // too.
  OnMoved.Invoke(this);
}

void Photo::OnTriggerEnter2D(engine::Collider2D& other) {
  // Each enter adds one entry and each exit removes one, so a photo with several overlaps stays
  // listed until the last ends.
  if (Photo* photo = other.GetComponent<Photo>()) photosInRange.emplace_back(photo);
}

void Photo::OnTriggerExit2D(engine::Collider2D& other) {
  Photo* photo = other.GetComponent<Photo>();
  auto found = std::find_if(photosInRange.begin(), photosInRange.end(), [photo](const engine::Ref<Photo>& p) { return p.get() == photo; });
  if (found != photosInRange.end()) photosInRange.erase(found);
}

void Photo::OnDisable() {
  // Only a photo disabled while held needs to be put back and its hold released.
  if (!pointerId) return;
  transform().SetPosition(dragStartPos);
  Release();
  OnMoved.Invoke(this);
}

void PhotosController::Initialize() {
  // A second run would add the listener again and swap the photos back into order.
  if (initialized) return;
  initialized = true;
  for (const engine::Ref<Photo>& photo : photos) {
    if (!photo) continue;
    photo->Initialize();
    photo->OnMoved.Add(this, &PhotosController::OnPhotoMoved);
    photo->SetActive(!Solved);
  }
  const std::size_t n = photos.size();
  if (Solved || n < 2) return;
  // Swaps from both ends inward: with 5 photos, 0 trades with 4 and 1 with 3, while 2 stays.
  // Position and number move together.
  for (std::size_t i = 0; i < n / 2; ++i) {
    Photo* a = photos[i].get();
    Photo* b = photos[n - 1 - i].get();
    if (!a || !b) continue;
    const engine::Vector3 p = a->transform().localPosition();
    a->transform().SetLocalPosition(b->transform().localPosition());
    b->transform().SetLocalPosition(p);
    std::swap(a->curNumber, b->curNumber);
  }
}

void PhotosController::OnDestroy() {
  // Photos may outlive the controller, so their events must not keep calling it.
  for (const engine::Ref<Photo>& photo : photos)
    if (photo) photo->OnMoved.Remove(this, &PhotosController::OnPhotoMoved);
}

void PhotosController::OnPhotoMoved(Photo* /*photo*/) {
  boards::PlayRandomEffect(photoMoveSound);
  // A missing photo counts as placed, so an empty entry cannot block the win.
  const bool done = std::all_of(photos.begin(), photos.end(), [](const engine::Ref<Photo>& p) { return !p || p->IsOnPlace(); });
  if (!done) return;
  for (const engine::Ref<Photo>& photo : photos)
    if (photo) photo->SetActive(false);
  Solved = true;
  OnWin.Invoke();
}

void PhotosController::Solve() {
  if (Solved) return;
  for (const engine::Ref<Photo>& photo : photos)
    if (photo) photo->SetOnCorrectPosition();
  Photo::selected = nullptr;
  // Set before the event, so a listener that calls Solve again returns at once.
  Solved = true;
  OnWin.Invoke();
}
