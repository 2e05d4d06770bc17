#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/numeric.h"
#include "frame/random_numbers.h"

// The game's re-entrant draws are rand's own sequence, draw for draw: the pinned demonstrations
// were played on rand. Seeds at the edges of the library's seeding arithmetic (0, which seeds as
// 1, the largest word, those above it that start negative) and the pinned runs' own, each over
// enough draws to wrap the table many times; one seed over ten million.
TEST(RandomNumbersTest, DrawsTheCLibrarysSequence) {
    cRandomNumbers* numbers = cRandomNumbers::Instance();
    const unsigned seeds[] = {0u, 1u, 5u, 9u, 23u, 127773u, 2147483646u, 2147483647u, 2147483648u, 4294967295u};
    for (unsigned seed : seeds) {
        std::srand(seed);
        numbers->Seed(seed);
        for (int i = 0; i < 5000; ++i) ASSERT_EQ(numbers->Next(), std::rand()) << "seed " << seed << ", draw " << i;
    }
    std::srand(1);
    SeedRandom(1);
    for (int i = 0; i < 10000000; ++i) ASSERT_EQ(NextRandom(), std::rand()) << "draw " << i;
}
