#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "frame/set_bits.h"

namespace {

int LowestByShifting(uint32_t word) {
    int bit = 0;
    while (!(word & 1u)) {
        word >>= 1;
        ++bit;
    }
    return bit;
}

int HighestByShifting(uint32_t word) {
    int bit = 31;
    while (!(word & 0x80000000u)) {
        word <<= 1;
        --bit;
    }
    return bit;
}

}  // namespace

// Every position alone, with every bit above or below it set, and random words of every density
// (a table slot off by one shows at its own position).
TEST(SetBitsTest, BothEndsMatchAPlainShiftForEveryPositionAndRandomWords) {
    for (int bit = 0; bit < 32; ++bit) {
        uint32_t alone = 1u << bit;
        uint32_t above = ~0u << bit, below = alone | (alone - 1u);
        EXPECT_EQ(LowestSetBit(alone), bit);
        EXPECT_EQ(HighestSetBit(alone), bit);
        EXPECT_EQ(LowestSetBit(above), bit);
        EXPECT_EQ(HighestSetBit(above), 31);
        EXPECT_EQ(LowestSetBit(below), 0);
        EXPECT_EQ(HighestSetBit(below), bit);
    }
    std::mt19937 random(17);
    for (int i = 0; i < 100000; ++i) {
        uint32_t word = random();
        for (int thin = i % 4; thin > 0; --thin) word &= random();  // sparser words too
        if (word == 0) continue;
        ASSERT_EQ(LowestSetBit(word), LowestByShifting(word)) << word;
        ASSERT_EQ(HighestSetBit(word), HighestByShifting(word)) << word;
    }
}
