// ObjectPool: memory for the engine's objects (game objects, components, assets) in cells of
// 16-byte size classes, cut in creation order from 2 MiB blocks, so that a scene's objects lie
// together instead of among the heap's other data. The kernel is asked to back the blocks with
// huge pages where it can: a frame walks thousands of objects, and with small pages much of its
// time went to address translation. A freed cell serves the next request of its size class;
// blocks stay until the pool ends. Requests over kLargest go to the heap. Thread-safe.
// Shown by object_pool_test.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::detail {

// Whether Object's new takes its cells from ObjectPool::Objects(): not under the address
// sanitizer, so that it still sees every use after free and every leak of an object.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolServesObjects = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPoolServesObjects = false;
#else
inline constexpr bool kPoolServesObjects = true;
#endif
#else
inline constexpr bool kPoolServesObjects = true;
#endif

class ObjectPool {
 public:
  static constexpr std::size_t kAlign = 16;
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

  ObjectPool() = default;
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Aligned to kAlign; throws std::bad_alloc when no memory is left.
  void* Allocate(std::size_t bytes);
  // `bytes` is what Allocate was asked for.
  void Free(void* cell, std::size_t bytes) noexcept;
  std::size_t blockCount() const;

  // The pool the engine's objects come from; never destroyed, since objects may outlive
  // the order of static destruction.
  static ObjectPool& Objects();

 private:
  struct FreeCell {
    FreeCell* next;
  };
  static std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kAlign - 1) / kAlign; }

  mutable std::mutex mutex_;
  std::array<FreeCell*, kLargest / kAlign + 1> free_{};
  std::vector<void*> blocks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

}  // namespace engine::detail
