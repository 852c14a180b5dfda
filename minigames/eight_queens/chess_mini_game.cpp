/*
 * Runs a queens puzzle in which pieces are dragged onto board squares and an attacked one turns
 * red. During a drag, the trigger component writes the name and position of the square it enters
 * into its queen, and the release uses them to settle the queen there or send it home. The manager
 * then sorts the queens by square and tests the placed ones again, since one move can open or
 * close lines for others. When the whole list is placed and unattacked, the blocker appears and
 * OnWin follows half a second later.
 */
#include "minigames/eight_queens/chess_mini_game.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "minigames/games_shared/puzzle_steps.h"

namespace {

constexpr int kHeldOrder = 15;

// The whole name must be a number: 12 is accepted, while 12a stops at the letter and fails, as
// does an empty name.
bool ParseSquare(const std::string& name, int& number) {
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(name.data(), end, number);
  return ec == std::errc() && ptr == end;
}

}  // namespace

void ChessMiniGameFerzControll::Start() {
  // Equal positions mean that no square has been entered yet, so a release at this point sends the
  // queen home.
  startPosition = newPos = transform().position();
  if (!mySprite) mySprite = GetComponent<engine::SpriteRenderer>();
  if (mySprite) {
    startSortOrder = mySprite->sortingOrder;
    startColor = mySprite->color;
  }
  AddVectorsOnStart();
}

void ChessMiniGameFerzControll::AddVectorsOnStart() {
  for (engine::Vector3 v : {engine::Vector3{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, -1, 0},
                            {1, 1, 0}, {1, -1, 0}})
    vestors.push_back(v);
}

// A pending body move of the last drag would carry the queen back; it goes to the same point.
void ChessMiniGameFerzControll::Place(engine::Vector3 position) {
  transform().SetPosition(position);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->MovePosition({position.x, position.y});
}

// newPos keeps its old value; the emptied nameBox is enough to send the next release home unless
// another square is entered first.
void ChessMiniGameFerzControll::goOnStartPos() {
  Place(startPosition);
  if (mySprite) mySprite->color = startColor;
  placed = false;
  myBox = -1;
  nameBox.clear();
}

void ChessMiniGameFerzControll::OnPointerDown(engine::PointerEventData&) {
  PuzzleSteps::Play(upSound);
  const engine::Vector3 p = transform().position();
  // The queen is held at depth 0 during the drag, and OnPointerUp restores the starting depth.
  transform().SetPosition({p.x, p.y, 0.f});
}

void ChessMiniGameFerzControll::OnDrag(engine::PointerEventData& eventData) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0.f});
  if (auto* body = GetComponent<engine::Rigidbody2D>())
    body->MovePosition({world.x, world.y});
  else
    transform().SetPosition({world.x, world.y, transform().position().z});
  if (mySprite) mySprite->sortingOrder = kHeldOrder;
}

void ChessMiniGameFerzControll::OnPointerUp(engine::PointerEventData&) {
  int number = -1;
  // The first test covers a collider that is not a square, for which the trigger sets newPos back
  // to the start.
  if (PuzzleSteps::Arrived(newPos, startPosition) || nameBox.empty() || nameBox == "Out") {
    goOnStartPos();
  } else if (!ParseSquare(nameBox, number)) {
    engine::Debug::LogError("ChessMiniGameFerzControll: the square '" + nameBox + "' under " + gameObject().path() +
                                " has no number",
                            this);
    goOnStartPos();
  } else {
    Place(newPos);
    myBox = number;
    placed = true;
    CheckRaycast();
  }
  const engine::Vector3 p = transform().position();
  transform().SetPosition({p.x, p.y, startPosition.z});
  if (mySprite) mySprite->sortingOrder = startSortOrder;
  Check();
  if (Manager) Manager->SortAll();
}

// Two queens can't share a square, and the one just released gives way. Queens are told apart by
// object name, so siblings need different names. Two empty squares also match, which merely sends
// home a queen that is already there.
void ChessMiniGameFerzControll::Check() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    auto* other = parent->GetChild(i)->GetComponent<ChessMiniGameFerzControll>();
    if (other && other->nameBox == nameBox && other->gameObject().name() != gameObject().name()) {
      goOnStartPos();
      return;
    }
  }
}

// Looks along the eight directions for the contact collider of another placed queen. A hit on
// another kind of collider puts the start colour back, which is how an old red mark is cleared.
// Returning at the first attacker keeps later hits from clearing the new red.
void ChessMiniGameFerzControll::CheckRaycast() {
  const engine::Vector3 from = center ? center->position() : transform().position();
  for (const engine::Vector3& direction : vestors)
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({from.x, from.y}, {direction.x, direction.y})) {
      engine::GameObject& object = hit.collider->gameObject();
      if (object.name() != "ColliderForContacts") {
        if (mySprite) mySprite->color = startColor;
        continue;
      }
      engine::GameObject* owner = object.parent();
      auto* queen = owner ? owner->GetComponent<ChessMiniGameFerzControll>() : nullptr;
      if (queen && queen->gameObject().name() != gameObject().name() && queen->placed) {
        engine::Debug::Log(queen->ToString(), this);
        if (mySprite) mySprite->color = engine::Color::red();
        return;
      }
    }
}

void ChessMiniGameFerzColliderCheck::Start() { parrent = GetComponentInParent<ChessMiniGameFerzControll>(true); }

// The last collider entered decides: a square is remembered, and anything without the tag wipes
// the memory.
void ChessMiniGameFerzColliderCheck::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!parrent) return;
  if (other.CompareTag("boxChess")) {
    parrent->nameBox = other.gameObject().name();
    parrent->newPos = other.transform().position();
  } else {
    parrent->newPos = parrent->startPosition;
    parrent->nameBox.clear();
  }
}

void ChessMiniGameManager::SortAll() {
  std::stable_sort(FerzList.begin(), FerzList.end(),
                   [](const engine::Ref<ChessMiniGameFerzControll>& a, const engine::Ref<ChessMiniGameFerzControll>& b) {
                     // Unplaced queens and null entries count as -1 and go first: squares 12, -1,
                     // 5 become -1, 5, 12. The rank then adds 0, 1 and 2 to the queens' own
                     // sorting orders.
                     return (a ? a->myBox : -1) < (b ? b->myBox : -1);
                   });
  std::size_t safe = 0;
  int rank = 0;
  for (const engine::Ref<ChessMiniGameFerzControll>& queen : FerzList) {
    if (!queen) continue;
    if (queen->placed) {
      queen->CheckRaycast();
      // A queen nobody attacks keeps its own start colour, white or tinted.
      if (queen->mySprite && queen->mySprite->color == queen->startColor) ++safe;
    }
    if (queen->mySprite) queen->mySprite->sortingOrder = queen->startSortOrder + rank;
    ++rank;
    // safe grows by at most one per entry, so it can reach the list size only at the last one, and
    // the timer starts once per call. A null entry counts in the size but not in safe, so it rules
    // out a win.
    if (safe == FerzList.size()) {
      if (Blocker) Blocker->SetActive(true);
      StartCoroutine(Timer());
    }
  }
}

engine::Routine ChessMiniGameManager::Timer() {
  co_await engine::WaitForSeconds(0.5f);
  OnWin.Invoke();
}
