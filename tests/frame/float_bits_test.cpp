#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

#include "frame/float_bits.h"

namespace {

// The float arithmetic the integer forms replace, kept from being folded at compile time.
float FloatScaleRandom(int r, float max) {
    volatile float vr = static_cast<float>(r);
    volatile float product = vr * max;
    volatile float scale = 1.0f / 2147483648.0f;
    return product * scale;
}

// Equal to the bit: a zero's sign included.
void ExpectSameFloat(float expected, float got, int r, float max) {
    EXPECT_EQ(FloatBits(expected), FloatBits(got)) << "r " << r << ", max " << max << ": " << expected << " vs " << got;
}

}  // namespace

TEST(FloatBitsTest, TruncationMatchesTheCastAcrossTheIntRange) {
    const float cases[] = {0.0f,       -0.0f,      0.25f,      -0.25f,     0.999999f, 1.0f,     -1.0f,
                           1.5f,       -1.5f,      2.999f,     -2.999f,    235.99f,   8388607.5f, 8388608.0f,
                           16777217.0f, -16777216.0f, 1073741824.0f, 2147483520.0f, -2147483648.0f, FLT_MIN,
                           -FLT_MIN,   FLT_TRUE_MIN, 1234.5678f, -0.5f};
    for (float f : cases) EXPECT_EQ(TruncateToInt(f), static_cast<int>(f)) << f;
    std::mt19937 bits(5);
    for (int i = 0; i < 200000; ++i) {
        float f = BitsFloat(bits());
        if (std::isnan(f) || !(std::fabs(f) < 2147483648.0f)) continue;
        ASSERT_EQ(TruncateToInt(f), static_cast<int>(f)) << f;
    }
    // Where the cast is undefined the answer is still an int of the right side.
    EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
    EXPECT_EQ(TruncateToInt(INFINITY), INT32_MAX);
    EXPECT_EQ(TruncateToInt(-3e9f), INT32_MIN);
}

TEST(FloatBitsTest, ScaledRandomNumbersRoundAsTheFloatArithmetic) {
    // Numbers at the edges of the float's 24 bits (ties to even among them), and the spreads the
    // game draws from, with zero, negative, tiny and huge maxima where the library's path takes over.
    const int numbers[] = {0,        1,        2,        3,        16777215,   16777216,   16777217,
                           16777218, 16777219, 33554431, 33554433, 1073741823, 1073741825, 2147483647,
                           2147483646, 2147483584, 2147483520, 1234567};
    const float maxima[] = {0.2f,  0.25f, 0.1f,   0.01f,    6.2831855f, 1.0f,   0.5f,   16.0f, 25.0f,  3.0f,
                            10.0f, -3.0f, 0.0f,   -0.0f,    FLT_MIN,    1e-30f, 3e38f,  FLT_MAX, 0.005f, 0.6f,
                            1e-37f, FLT_TRUE_MIN, INFINITY, -0.75f};
    for (int r : numbers)
        for (float max : maxima) ExpectSameFloat(FloatScaleRandom(r, max), ScaleRandom(r, max), r, max);
    std::mt19937 random(9);
    for (int i = 0; i < 300000; ++i) {
        int r = static_cast<int>(random() & 0x7FFFFFFFu);
        float max = BitsFloat(random());
        if (std::isnan(max)) continue;
        float expected = FloatScaleRandom(r, max), got = ScaleRandom(r, max);
        ASSERT_EQ(FloatBits(expected), FloatBits(got)) << "r " << r << ", max " << max;
    }
    EXPECT_TRUE(std::isnan(ScaleRandom(5, std::nanf(""))));
}
