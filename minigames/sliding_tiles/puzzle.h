// The grid sliding-tile board: SIZE.x × SIZE.y PuzzleItem tiles in home order, one of them empty.
// Swipes on the tiles (their OnSwipe's SwipedV2) slide a tile and the empty one past each other;
// every enabling lays out a fixed scramble and, with saveInPrefs, the stored arrangement; OnSolved
// fires when every tile is home again. Shown by tests/puzzle_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

class PuzzleItem : public engine::Behaviour {
 public:
  bool empty = false;  // this tile is the empty cell
  int index = -1;      // position in the board's items, written by the board at creation
};

namespace Scene14 {

class Puzzle : public engine::Behaviour {
 public:
  static constexpr const char* PREFIX_FOR_SERIALIZATION = "PUZZLE_";

  float swapMoveSpeed = 2.f;  // local units per second
  bool saveInPrefs = false;
  std::string prefsKey;  // the board's name in preference keys
  engine::Event<> OnSolved;
  engine::Event<> OnAnimStart;
  engine::Event<> OnAnimEnd;
  std::vector<engine::Ref<PuzzleItem>> items;  // home order: tile i belongs in cell i
  engine::Vector2Int SIZE{4, 4};               // columns, rows

  bool Solved() const { return _solved; }
  std::string Prefix() const { return PREFIX_FOR_SERIALIZATION + prefsKey + "_"; }

  // A swipe on a tile; any length, screen axes (y up).
  void OnSwipe(PuzzleItem* item, engine::Vector2 direction);
  void SetValidPositions();
  void SetPseudoRandomPositions();
  void LoadPositions();
  void SavePositions();
  bool CheckPositions() const;
  PuzzleItem* GetAt(engine::Vector2Int cell) const;
  // The cell whose home position equals `position` exactly; (-1, -1) when none does.
  engine::Vector2Int PosByPositon(engine::Vector3 position) const;
  int IndexByPos(engine::Vector2Int cell) const { return cell.y * SIZE.x + cell.x; }
  engine::Vector2Int PosByIndex(int index) const { return {index % SIZE.x, index / SIZE.x}; }
  bool isSliding() const { return _swapCoroutine.isRunning(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Slide(PuzzleItem* swiped, PuzzleItem* emptyItem);
  // One visit of the scramble walk: q and the tile in `cell` exchange places.
  void Visit(PuzzleItem* q, int column, int row);

  bool _solved = false;
  engine::Coroutine _swapCoroutine;
  std::vector<engine::Vector3> _positions;  // home local position of each tile, by index
};

}  // namespace Scene14
