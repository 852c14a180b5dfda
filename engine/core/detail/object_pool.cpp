/*
 * Serves small requests from per-class free lists first, then by cutting the current block. One
 * mutex guards the lists, the blocks and the cut position; heap requests bypass it.
 */
#include "engine/core/detail/object_pool.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace engine::detail {

ObjectPool::~ObjectPool() {
  for (void* block : blocks_) std::free(block);
}

void* ObjectPool::Allocate(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t cls = ClassOf(bytes);
  std::lock_guard lock(mutex_);
  if (FreeCell* cell = free_[cls]) {
    free_[cls] = cell->next;
    return cell;
  }
  const std::size_t size = cls * kAlign;
  // The rest of the old block is given up: with 16 bytes left, a 40-byte request (class 3, 48
  // bytes) starts a new block.
  if (left_ < size) {
    void* block = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(block, kBlockBytes, MADV_HUGEPAGE);  // a hint: small pages serve as well
#endif
    blocks_.push_back(block);
    next_ = static_cast<char*>(block);
    left_ = kBlockBytes;
  }
  void* cell = next_;
  next_ += size;
  left_ -= size;
  return cell;
}

void ObjectPool::Free(void* cell, std::size_t bytes) noexcept {
  if (!cell) return;
  if (bytes > kLargest) {
    ::operator delete(cell);
    return;
  }
  const std::size_t cls = ClassOf(bytes);
  std::lock_guard lock(mutex_);
  // The link is stored in the freed cell itself, so a wrong byte count would file it under another
  // class.
  free_[cls] = new (cell) FreeCell{free_[cls]};
}

std::size_t ObjectPool::blockCount() const {
  std::lock_guard lock(mutex_);
  return blocks_.size();
}

ObjectPool& ObjectPool::Objects() {
  static ObjectPool* pool = new ObjectPool;
  return *pool;
}

}  // namespace engine::detail
