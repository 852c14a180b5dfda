/*
 * Takes cells from an ObjectPool, fills them and gives them back, checking alignment, reuse, block
 * count and use from several threads. Free is told the size that was asked for, and a freed cell
 * serves later requests of the same size class. Tests with a pool of their own start from zero
 * blocks; those that create Object types with new do not, as the pool behind ObjectPool::Objects()
 * is shared.
 */
#include "engine/core/detail/object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine::detail {
namespace {

bool Aligned(const void* p, std::size_t to) { return reinterpret_cast<std::uintptr_t>(p) % to == 0; }

TEST(ObjectPool, CellsOfEverySizeAreAlignedAndKeepTheirBytes) {
  ObjectPool pool;
  // The sizes sit on both sides of 16 and of kLargest, with zero as the lower edge.
  const std::size_t sizes[] = {0, 1, 15, 16, 17, 48, 200, 1023, ObjectPool::kLargest, ObjectPool::kLargest + 1, 5000};
  std::vector<std::pair<unsigned char*, std::size_t>> cells;
  for (int round = 0; round < 3; ++round)
    for (std::size_t size : sizes) {
      auto* cell = static_cast<unsigned char*>(pool.Allocate(size));
      ASSERT_TRUE(Aligned(cell, ObjectPool::kAlign)) << size;
      // Each cell is filled with its own index and read back only after all 33 exist, so two
      // overlapping cells would show as a wrong byte.
      std::memset(cell, static_cast<int>(cells.size() & 0xff), size);
      cells.emplace_back(cell, size);
    }
  for (std::size_t k = 0; k < cells.size(); ++k)
    for (std::size_t i = 0; i < cells[k].second; ++i)
      ASSERT_EQ(cells[k].first[i], static_cast<unsigned char>(k & 0xff)) << "cell " << k << " byte " << i;
  for (auto [cell, size] : cells) pool.Free(cell, size);
}

TEST(ObjectPool, CellsComeInCreationOrderAndAFreedOneServesItsOwnSize) {
  ObjectPool pool;
  void* a = pool.Allocate(40);
  void* b = pool.Allocate(24);
  // A request of 40 takes a 48-byte cell, so its neighbour begins 48 bytes further on.
  EXPECT_EQ(static_cast<char*>(b), static_cast<char*>(a) + 48);
  pool.Free(a, 40);
  void* other = pool.Allocate(64);
  EXPECT_NE(other, a);
  EXPECT_EQ(pool.Allocate(33), a);  // 33 and 40 share the 48-byte class
  EXPECT_NE(pool.Allocate(40), a);
}

TEST(ObjectPool, TakesAnotherBlockOnlyWhenOneIsFull) {
  ObjectPool pool;
  EXPECT_EQ(pool.blockCount(), 0u);
  // This many cells of the largest size use the block up, so even the 16 bytes asked for next need
  // a second one.
  const std::size_t perBlock = ObjectPool::kBlockBytes / ObjectPool::kLargest;
  for (std::size_t i = 0; i < perBlock; ++i) pool.Allocate(ObjectPool::kLargest);
  EXPECT_EQ(pool.blockCount(), 1u);
  pool.Allocate(16);
  EXPECT_EQ(pool.blockCount(), 2u);
  void* large = pool.Allocate(ObjectPool::kLargest + 1);  // from the heap
  EXPECT_EQ(pool.blockCount(), 2u);
  pool.Free(large, ObjectPool::kLargest + 1);
}

TEST(ObjectPool, ThreadsTakeAndGiveCellsAtOnce) {
  ObjectPool pool;
  std::vector<std::thread> threads;
  std::vector<char> intact(4, 1);  // not vector<bool>: each thread writes its own
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pool, &intact, t] {
      std::vector<std::pair<int*, std::size_t>> mine;
      for (int i = 0; i < 5000; ++i) {
        // With a 4-byte int the sizes run from 4 to 32 bytes, so the threads keep meeting in the
        // same few classes.
        const std::size_t size = sizeof(int) * (1 + i % 8);
        auto* cell = static_cast<int*>(pool.Allocate(size));
        *cell = t;
        mine.emplace_back(cell, size);
        // Giving back the oldest cell every third round mixes frees with the other threads'
        // allocations. The cells still held at the end must carry their thread's number.
        if (i % 3 == 0) {
          pool.Free(mine.front().first, mine.front().second);
          mine.erase(mine.begin());
        }
      }
      for (const auto& m : mine) intact[t] = intact[t] && *m.first == t;
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) EXPECT_TRUE(intact[t]) << "thread " << t;
}

struct Plain : Object {
  std::string name() const override { return "plain"; }
  char payload[40] = {};
};
struct alignas(64) Wide : Object {
  std::string name() const override { return "wide"; }
};

TEST(ObjectPool, ObjectsMadeWithNewComeFromIt) {
  if (!kPoolServesObjects) GTEST_SKIP() << "objects take the plain heap under the address sanitizer";
  auto* first = new Plain;
  // The address is kept as a plain pointer because it is compared after the object is gone.
  void* cell = first;
  delete first;
  void* again = ObjectPool::Objects().Allocate(sizeof(Plain));
  EXPECT_EQ(again, cell);
  // The cell has to go back first, or the next Plain could not land on it.
  ObjectPool::Objects().Free(again, sizeof(Plain));
  auto second = std::make_unique<Plain>();
  EXPECT_EQ(static_cast<void*>(second.get()), cell);
}

TEST(ObjectPool, OverAlignedObjectsKeepTheirAlignment) {
  std::vector<std::unique_ptr<Wide>> wide;
  // All eight stay alive together, since a single object could be aligned by chance.
  for (int i = 0; i < 8; ++i) {
    wide.push_back(std::make_unique<Wide>());
    EXPECT_TRUE(Aligned(wide.back().get(), 64));
  }
}

}  // namespace
}  // namespace engine::detail
