/*
 * Serves the most recently freed cell first, then the next unused cell of the last block, and adds
 * a block when that is full.
 */
#include "engine/tween/detail/accessor_pool.h"

namespace engine::detail {

void* AccessorPool::Allocate() {
  if (!free_.empty()) {
    void* cell = free_.back();
    free_.pop_back();
    return cell;
  }
  // The count starts at kBlockCells, so the very first call adds a block.
  if (usedInLast_ == kBlockCells) {
    blocks_.push_back(std::make_unique<Cell[]>(kBlockCells));
    usedInLast_ = 0;
  }
  return &blocks_.back()[usedInLast_++];
}

TweenAccessor* AccessorPool::Adopt(std::unique_ptr<TweenAccessor> accessor, bool& pooled) {
  pooled = false;
  if (!accessor) return nullptr;
  void* cell = Allocate();
  if (TweenAccessor* moved = accessor->MoveInto(cell)) {
    pooled = true;
    return moved;
  }
  // The accessor did not fit: its cell goes back and the caller must pass pooled = false to
  // Release.
  free_.push_back(cell);
  return accessor.release();
}

void AccessorPool::Release(TweenAccessor* accessor, bool pooled) {
  if (!pooled) {
    delete accessor;
    return;
  }
  // The cell is where MoveInto placed the object: its most derived address.
  void* cell = dynamic_cast<void*>(accessor);
  // Only the object ends here; the block keeps the memory.
  accessor->~TweenAccessor();
  free_.push_back(cell);
}

}  // namespace engine::detail
