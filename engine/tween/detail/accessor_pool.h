// AccessorPool: the tween store's small accessors in fixed cells, carved from blocks in the order
// tweens are made (a freed cell goes to the next tween), so a step walks them close to memory
// order. Cells never move: callbacks may make tweens mid-step. Shown by tween_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/detail/tween_accessor.h"

namespace engine::detail {

class AccessorPool {
 public:
  AccessorPool() = default;
  AccessorPool(const AccessorPool&) = delete;
  AccessorPool& operator=(const AccessorPool&) = delete;

  // Moves the accessor into a cell when it fits (pooled = true), else keeps the heap object.
  TweenAccessor* Adopt(std::unique_ptr<TweenAccessor> accessor, bool& pooled);
  // Destroys an accessor Adopt returned.
  void Release(TweenAccessor* accessor, bool pooled);

 private:
  struct alignas(kAccessorAlign) Cell {
    unsigned char bytes[kAccessorCell];
  };
  static constexpr std::size_t kBlockCells = 256;

  void* Allocate();

  std::vector<std::unique_ptr<Cell[]>> blocks_;
  std::size_t usedInLast_ = kBlockCells;  // cells handed out of the last block
  std::vector<void*> free_;
};

}  // namespace engine::detail
