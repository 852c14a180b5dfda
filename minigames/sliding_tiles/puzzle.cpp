/*
 * Runs a grid board in which cell i is the local position that items[i] had at Awake. OnEnable
 * lays out the scramble and then applies stored coordinates if saveInPrefs is set. A swipe is
 * turned into a neighbouring cell, and if the empty tile is there the Slide routine exchanges the
 * two, saves and checks for the solution. The arrangement lives only in the tiles' local
 * positions, so GetAt and PosByPositon look cells up by position, and layout, load and save calls
 * do nothing while a slide runs.
 */
#include "minigames/sliding_tiles/puzzle.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/motion/swipe.h"
#include "foundation/progress/utils.h"
#include "minigames/boards_shared/board_steps.h"

namespace Scene14 {

namespace {

bool Exactly(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

const char* kAxes[] = {"x_", "y_", "z_"};

}  // namespace

void Puzzle::Awake() {
  if (static_cast<int>(items.size()) != SIZE.x * SIZE.y) {
    engine::Debug::LogError("Puzzle: " + gameObject().path() + " has " + std::to_string(items.size()) +
                                " tiles in items for SIZE " + std::to_string(SIZE.x) + " x " + std::to_string(SIZE.y) +
                                "; the board is disabled",
                            this);
    SetEnabled(false);
  }
  _positions.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    PuzzleItem* item = items[i].get();
    if (!item) {
      engine::Debug::LogError("Puzzle: " + gameObject().path() + " items[" + std::to_string(i) + "] is missing", this);
      // A placeholder keeps _positions in step with items, so later tiles still get their own cell
      // number.
      _positions.push_back({});
      continue;
    }
    _positions.push_back(item->transform().localPosition());
    item->index = static_cast<int>(i);
  }
  for (const engine::Ref<PuzzleItem>& ref : items) {
    PuzzleItem* item = ref.get();
    // The empty tile gets no listener, so a swipe has to start on the tile that is to move. The
    // component type below needs its leading :: because the method Puzzle::OnSwipe hides the name
    // here.
    if (!item || item->empty) continue;
    ::OnSwipe* swipe = item->GetComponent<::OnSwipe>();
    if (!swipe) {
      engine::Debug::LogError("Puzzle: tile " + item->gameObject().path() + " of items has no OnSwipe", this);
      continue;
    }
    engine::Ref<Puzzle> self(this);
    engine::Ref<PuzzleItem> tile(item);
    swipe->SwipedV2.AddListener([self, tile](engine::Vector2 delta) {
      if (self && tile) self->OnSwipe(tile.get(), delta);
    });
  }
}

void Puzzle::OnEnable() {
  // The scramble goes first because LoadPositions falls back on the current coordinates where
  // nothing is stored. If no tile differs after loading, the scramble is still in place and is
  // written as the stored arrangement.
  SetPseudoRandomPositions();
  std::vector<engine::Vector3> scrambled;
  for (const engine::Ref<PuzzleItem>& item : items) scrambled.push_back(item ? item->transform().localPosition() : engine::Vector3{});
  if (!saveInPrefs) return;
  LoadPositions();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] && !(items[i]->transform().localPosition() == scrambled[i])) return;
  SavePositions();
}

void Puzzle::OnDisable() {
  if (!_swapCoroutine.isRunning()) return;
  // Tiles may be left between cells here. The next OnEnable starts from the home positions, so the
  // unfinished move is dropped, not completed.
  StopCoroutine(_swapCoroutine);
  _swapCoroutine = {};
}

PuzzleItem* Puzzle::GetAt(engine::Vector2Int cell) const {
  const int i = IndexByPos(cell);
  // The column needs its own check, because the index alone cannot show the error: on a board 4
  // wide, cell (4, 0) gives index 4, which is cell (0, 1).
  if (cell.x < 0 || cell.y < 0 || cell.x >= SIZE.x || cell.y >= SIZE.y || i >= static_cast<int>(_positions.size()))
    return nullptr;
  for (const engine::Ref<PuzzleItem>& item : items)
    if (item && boards::Arrived(item->transform().localPosition(), _positions[static_cast<std::size_t>(i)])) return item.get();
  return nullptr;
}

engine::Vector2Int Puzzle::PosByPositon(engine::Vector3 position) const {
  for (std::size_t i = 0; i < _positions.size(); ++i)
    if (Exactly(_positions[i], position)) return PosByIndex(static_cast<int>(i));
  return {-1, -1};
}

bool Puzzle::CheckPositions() const {
  for (const engine::Ref<PuzzleItem>& item : items) {
    // A missing tile makes the board count as unsolved, and the empty tile has to be home like the
    // others.
    if (!item || item->index < 0 || item->index >= static_cast<int>(_positions.size())) return false;
    if (!boards::Arrived(item->transform().localPosition(), _positions[static_cast<std::size_t>(item->index)])) return false;
  }
  return true;
}

void Puzzle::OnSwipe(PuzzleItem* item, engine::Vector2 direction) {
  if (_solved || isSliding() || !item) return;
  const engine::Vector2Int cell = PosByPositon(item->transform().localPosition());
  if (cell.x < 0) return;
  const engine::Vector2 d = direction.normalized();
  const float h = d.x, v = d.y;
  // Refuses swipes near a diagonal. (1, 1) normalizes to about (0.71, 0.71) and is dropped, while
  // (3, 1) gives about (0.95, 0.32) and counts as a move to the right.
  if (std::abs(h) > 0.5f && std::abs(v) > 0.5f) return;
  engine::Vector2Int target = cell;
  if (std::abs(h) > std::abs(v)) {
    if (h > 0 && cell.x < SIZE.x - 1)
      target.x = cell.x + 1;
    else if (h < 0 && cell.x > 0)
      target.x = cell.x - 1;
  } else {
    // Swipes have y up while row numbers grow the other way, so a downward swipe leads to the next
    // row.
    if (v < 0 && cell.y < SIZE.y - 1)
      target.y = cell.y + 1;
    else if (v > 0 && cell.y > 0)
      target.y = cell.y - 1;
  }
  if (target == cell) return;
  PuzzleItem* other = GetAt(target);
  if (!other || !other->empty) return;
  _swapCoroutine = StartCoroutine(Slide(item, other));
}

engine::Routine Puzzle::Slide(PuzzleItem* swiped, PuzzleItem* emptyItem) {
  engine::Ref<PuzzleItem> a(swiped), b(emptyItem);
  OnAnimStart.Invoke();
  co_await engine::NextFrame();
  if (!a || !b) co_return;
  const engine::Vector3 posA = a->transform().localPosition();
  const engine::Vector3 posB = b->transform().localPosition();
  // Both tiles cover the same distance at the same speed. The loop ends when either has arrived,
  // and the assignments after it put both exactly on their cells, as PosByPositon needs.
  while (a && b && !boards::Arrived(a->transform().localPosition(), posB) && !boards::Arrived(b->transform().localPosition(), posA)) {
    a->transform().SetLocalPosition(boards::StepTowards(a->transform().localPosition(), posB, swapMoveSpeed));
    b->transform().SetLocalPosition(boards::StepTowards(b->transform().localPosition(), posA, swapMoveSpeed));
    co_await engine::NextFrame();
  }
  if (a && b) {
    a->transform().SetLocalPosition(posB);
    b->transform().SetLocalPosition(posA);
  }
  // Has to be cleared before saving, since SavePositions returns at once while isSliding() is
  // true.
  _swapCoroutine = {};
  if (saveInPrefs) SavePositions();
  OnAnimEnd.Invoke();
  co_await engine::NextFrame();
  const bool solved = CheckPositions();
  // Comparing with _solved keeps OnSolved from firing again if SetValidPositions solved the board
  // during the frame just waited.
  if (solved != _solved) {
    _solved = solved;
    OnSolved.Invoke();
  }
}

void Puzzle::Visit(PuzzleItem* q, int column, int row) {
  // Cells off the board are ignored, so the walk can name rows that a low board does not have.
  if (column < 0 || row < 0 || column >= SIZE.x || row >= SIZE.y) return;
  PuzzleItem* other = GetAt({column, row});
  if (!other || other == q) return;
  const engine::Vector3 p = q->transform().localPosition();
  q->transform().SetLocalPosition(other->transform().localPosition());
  other->transform().SetLocalPosition(p);
}

void Puzzle::SetPseudoRandomPositions() {
  if (isSliding()) return;
  for (const engine::Ref<PuzzleItem>& item : items)
    if (item && item->index >= 0 && item->index < static_cast<int>(_positions.size()))
      item->transform().SetLocalPosition(_positions[static_cast<std::size_t>(item->index)]);
  const int W = SIZE.x, H = SIZE.y;
  // q is the tile whose home is the last cell. On a 4 x 4 board it snakes from (3, 3) through the
  // rows up to (3, 0), steps down to (0, 3), runs along the bottom row back to (3, 3) and climbs
  // in steps to (0, 0). Each visit there is to an adjacent cell, so if q is the empty tile, slides
  // can undo the scramble.
  PuzzleItem* q = GetAt({W - 1, H - 1});
  _solved = false;
  if (!q) return;
  for (int c = W - 2; c >= 0; --c) Visit(q, c, H - 1);
  for (int c = 0; c <= W - 1; ++c) Visit(q, c, H - 2);
  for (int c = W - 1; c >= 0; --c) Visit(q, c, H - 3);
  for (int c = 0; c <= W - 1; ++c) Visit(q, c, H - 4);
  if (W > 1 && H >= 2) {
    for (int i = 2; i <= std::min(W, H); ++i) {
      Visit(q, W - i + 1, i - 1);
      Visit(q, W - i, i - 1);
    }
  }
  if (W > 1)
    for (int c = 1; c <= W - 1; ++c) Visit(q, c, H - 1);
  if (H >= 2 && W > 1) {
    for (int k = 0;; ++k) {
      const int row = H - 2 - k, first = W - 1 - k;
      Visit(q, first, row);
      Visit(q, W - 2 - k, row);
      if (row <= 0 || first <= 1) break;
    }
  }
}

void Puzzle::LoadPositions() {
  if (isSliding()) return;
  for (const engine::Ref<PuzzleItem>& item : items) {
    if (!item) continue;
    const engine::Vector3 p = item->transform().localPosition();
    const std::string index = std::to_string(item->index);
    const float xyz[3] = {p.x, p.y, p.z};
    float loaded[3];
    // Keys use the tile's home index, so a stored entry says where that tile stands, not what a
    // cell holds.
    for (int a = 0; a < 3; ++a) loaded[a] = Custom::Utils::GetProgressF(kAxes[a] + index, Prefix(), xyz[a]);
    item->transform().SetLocalPosition({loaded[0], loaded[1], loaded[2]});
  }
  _solved = CheckPositions();
  // Fires on each load of a solved arrangement, so with saveInPrefs a solved board reports it
  // again whenever it is enabled.
  if (_solved) OnSolved.Invoke();
}

void Puzzle::SavePositions() {
  if (isSliding()) return;
  for (const engine::Ref<PuzzleItem>& item : items) {
    if (!item) continue;
    const engine::Vector3 p = item->transform().localPosition();
    const std::string index = std::to_string(item->index);
    const float xyz[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) Custom::Utils::SetProgressF(kAxes[a] + index, Prefix(), xyz[a]);
  }
}

void Puzzle::SetValidPositions() {
  if (isSliding()) return;
  for (const engine::Ref<PuzzleItem>& item : items)
    if (item && item->index >= 0 && item->index < static_cast<int>(_positions.size()))
      item->transform().SetLocalPosition(_positions[static_cast<std::size_t>(item->index)]);
  // Stores the solved layout whatever saveInPrefs is set to.
  SavePositions();
  if (_solved) return;
  _solved = true;
  OnSolved.Invoke();
}

}  // namespace Scene14
