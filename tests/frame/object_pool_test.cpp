#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "frame/object_pool.h"

namespace {

struct cPiece : cPooled<cPiece, 4> {
    virtual ~cPiece() {}
    int value = 7;
};

// Larger than the pooled class: left to the C library.
struct cBigPiece : cPiece {
    char more[64] = {};
};

bool Aligned(const void* p) { return reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t) == 0; }

}  // namespace

// The block given back last is the next one taken, and a full pool grows only when it runs dry:
// by its first chunk, then each time by as much as it already holds.
TEST(ObjectPoolTest, ReusesTheLastFreedBlockAndGrowsOnlyWhenDry) {
    cObjectPool pool(24, 3);
    EXPECT_EQ(pool.Capacity(), 0u);
    std::vector<void*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(pool.Take());
    EXPECT_EQ(pool.Capacity(), 3u);
    pool.Give(taken[1]);
    pool.Give(taken[0]);
    EXPECT_EQ(pool.Take(), taken[0]);
    EXPECT_EQ(pool.Take(), taken[1]);
    EXPECT_EQ(pool.Capacity(), 3u) << "blocks given back are reused before the pool grows";
    for (size_t i = 0; i < taken.size(); ++i) *static_cast<size_t*>(taken[i]) = 100 + i;
    taken.push_back(pool.Take());
    EXPECT_EQ(pool.Capacity(), 6u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(*static_cast<size_t*>(taken[i]), 100 + i) << "growing moves nothing out";
    for (int i = 0; i < 2; ++i) taken.push_back(pool.Take());
    taken.push_back(pool.Take());
    EXPECT_EQ(pool.Capacity(), 12u);
    EXPECT_EQ(pool.Out(), 7u);
    std::set<void*> distinct(taken.begin(), taken.end());
    EXPECT_EQ(distinct.size(), taken.size());
    for (void* p : taken) {
        EXPECT_TRUE(Aligned(p));
        pool.Give(p);
    }
    EXPECT_EQ(pool.Release(), 0);
}

// A new chunk hands out its blocks in the order they lie in memory.
TEST(ObjectPoolTest, AFreshChunkIsTakenInAddressOrder) {
    cObjectPool pool(40, 4);
    char* first = static_cast<char*>(pool.Take());
    for (int i = 1; i < 4; ++i) EXPECT_EQ(static_cast<char*>(pool.Take()), first + i * pool.BlockSize());
    EXPECT_EQ(pool.BlockSize() % alignof(std::max_align_t), 0u);
    EXPECT_GE(pool.BlockSize(), 40u);
    for (int i = 0; i < 4; ++i) pool.Give(first + i * pool.BlockSize());
    EXPECT_EQ(pool.Release(), 0);
}

TEST(ObjectPoolTest, ReleaseKeepsEverythingWhileABlockIsOut) {
    cObjectPool pool(16, 2);
    void* a = pool.Take();
    void* b = pool.Take();
    pool.Give(a);
    EXPECT_EQ(pool.Release(), 1);
    EXPECT_EQ(pool.Capacity(), 2u);
    EXPECT_EQ(pool.Take(), a) << "the kept memory is still the pool's";
    pool.Give(a);
    pool.Give(b);
    EXPECT_EQ(pool.Release(), 0);
    EXPECT_EQ(pool.Capacity(), 0u);
    // Released, it grows again from its first chunk.
    pool.Give(pool.Take());
    EXPECT_EQ(pool.Capacity(), 2u);
    EXPECT_EQ(pool.Release(), 0);
}

TEST(ObjectPoolTest, ReserveMakesRoomAheadOfTheTakes) {
    cObjectPool pool(16, 2);
    pool.Reserve(5);
    EXPECT_EQ(pool.Capacity(), 5u);
    std::vector<void*> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool.Take());
    EXPECT_EQ(pool.Capacity(), 5u);
    pool.Reserve(3);  // there is room already
    EXPECT_EQ(pool.Capacity(), 5u);
    for (void* p : taken) pool.Give(p);
    EXPECT_EQ(pool.Release(), 0);
}

// new and delete of the pooled class go through its pool, an object of a derived class of
// another size does not, and a deleted object's block is the next one's.
TEST(ObjectPoolTest, PooledClassesTakeTheirBlocksFromTheirOwnPool) {
    cObjectPool& pool = cPiece::Pool();
    size_t before = pool.Out();
    cPiece* a = new cPiece;
    EXPECT_EQ(pool.Out(), before + 1);
    EXPECT_EQ(a->value, 7);
    cPiece* big = new cBigPiece;
    EXPECT_EQ(pool.Out(), before + 1);
    delete a;
    EXPECT_EQ(pool.Out(), before);
    cPiece* b = new cPiece;
    EXPECT_EQ(static_cast<void*>(b), static_cast<void*>(a));
    delete big;  // through the base: its own size goes back to the library
    EXPECT_EQ(pool.Out(), before + 1);
    delete b;
    EXPECT_EQ(pool.Out(), before);
    EXPECT_EQ(pool.Release(), 0);
}
