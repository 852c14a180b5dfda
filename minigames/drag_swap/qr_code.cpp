/*
 * Lets picture tiles be dragged to trade places or tapped to turn, and checks the finished picture
 * on request. A press raises the tile in drawing order, a drag moves it with the pointer, and the
 * release decides between trade, turn and return. A tile's place is its local position at Start; a
 * trade exchanges these places and then has the manager exchange the list entries, because the
 * check reads the numbers in list order.
 */
#include "minigames/drag_swap/qr_code.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/boards_shared/board_steps.h"

void QrCodeMiniGamePart::Start() { myPos = transform().localPosition(); }

void QrCodeMiniGamePart::SortBy(int by) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder += by;
}

void QrCodeMiniGamePart::OffCollider() {
  if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

void QrCodeMiniGamePart::OnPointerDown(engine::PointerEventData& /*eventData*/) { SortBy(1); }

void QrCodeMiniGamePart::OnDrag(engine::PointerEventData& eventData) {
  if (!eventData.pointerCurrentRaycast.isValid()) return;
  const engine::Vector3 hit = eventData.pointerCurrentRaycast.worldPosition;
  transform().SetPosition({hit.x, hit.y, transform().position().z});
}

// Turns land on whole angles, so four quarter turns give the upright rotation exactly.
void QrCodeMiniGamePart::Turn() {
  // Rounding to thousandths removes drift from reading the angle back: 269.9998 becomes 270, and
  // 90 more makes 360.
  float z = std::round(transform().localEulerAngles().z * 1000.f) / 1000.f + temp;
  z = PlonUtils::RollValueF(z, 0.f, 360.f);
  // Both ends of the circle become a plain 0, which the exact comparison in CheckWin relies on.
  if (z < 1e-3f || z > 360.f - 1e-3f) z = 0.f;
  transform().SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, z));
}

void QrCodeMiniGamePart::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  const engine::Vector3 p = transform().position();
  QrCodeMiniGamePart* partner = nullptr;
  // The position serves as origin and direction, so the ray starts at the drop point and runs away
  // from the world origin: a tile released at (0, -2) can meet one at (0, -3).
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({p.x, p.y}, {p.x, p.y})) {
    engine::GameObject& object = hit.collider->gameObject();
    if (object.name() != "qrCodePart" || &object == &gameObject()) continue;
    partner = object.GetComponent<QrCodeMiniGamePart>();
    if (partner) break;
  }
  if (partner) {
    engine::Debug::Log("SWIPE", this);
    const engine::Vector3 theirs = partner->myPos;
    partner->transform().SetLocalPosition(myPos);
    partner->myPos = myPos;
    transform().SetLocalPosition(theirs);
    myPos = theirs;
    if (Manager) Manager->Swapped(this, partner);
  } else {
    engine::Debug::Log("JUST ROTATE", this);
    // A tile still on its place was tapped and turns; a moved one goes back unturned.
    if (boards::Arrived(transform().localPosition(), myPos))
      Turn();
    else
      transform().SetLocalPosition(myPos);
  }
  SortBy(-1);
}

void QrCodeMiniGameManager::Swapped(QrCodeMiniGamePart* a, QrCodeMiniGamePart* b) {
  auto ia = std::find_if(Parts.begin(), Parts.end(), [a](const engine::Ref<QrCodeMiniGamePart>& p) { return p.get() == a; });
  auto ib = std::find_if(Parts.begin(), Parts.end(), [b](const engine::Ref<QrCodeMiniGamePart>& p) { return p.get() == b; });
  if (ia != Parts.end() && ib != Parts.end()) std::iter_swap(ia, ib);
}

void QrCodeMiniGameManager::CheckWin() {
  std::string text;
  for (const engine::Ref<QrCodeMiniGamePart>& part : Parts) {
    if (!part) continue;
    text += std::to_string(part->myNumPos);
    // This is the quaternion's z part, not degrees. One turned tile empties the text, which then
    // can't match.
    if (part->transform().rotation().z != 0.f) {
      text.clear();
      break;
    }
  }
  if (text != kAnswer) return;
  OffAllCollider();
  OnWin.Invoke();
}

void QrCodeMiniGameManager::OffAllCollider() {
  for (const engine::Ref<QrCodeMiniGamePart>& part : Parts)
    if (part) part->OffCollider();
}
