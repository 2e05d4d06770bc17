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
    for (float f : cases) {
        EXPECT_EQ(IntegerTruncateToInt(f), static_cast<int>(f)) << f;
        EXPECT_EQ(TruncateToInt(f), static_cast<int>(f)) << f;
    }
    std::mt19937 bits(5);
    for (int i = 0; i < 200000; ++i) {
        float f = BitsFloat(bits());
        if (std::isnan(f) || !(std::fabs(f) < 2147483648.0f)) continue;
        ASSERT_EQ(IntegerTruncateToInt(f), static_cast<int>(f)) << f;
    }
    // Where the cast is undefined the answer is still an int of the right side.
    for (int (*truncate)(float) : {IntegerTruncateToInt, TruncateToInt}) {
        EXPECT_EQ(truncate(std::nanf("")), 0);
        EXPECT_EQ(truncate(INFINITY), INT32_MAX);
        EXPECT_EQ(truncate(-3e9f), INT32_MIN);
    }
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
        for (float max : maxima) {
            ExpectSameFloat(FloatScaleRandom(r, max), IntegerScaleRandom(r, max), r, max);
            ExpectSameFloat(FloatScaleRandom(r, max), ScaleRandom(r, max), r, max);
        }
    std::mt19937 random(9);
    for (int i = 0; i < 300000; ++i) {
        int r = static_cast<int>(random() & 0x7FFFFFFFu);
        float max = BitsFloat(random());
        if (std::isnan(max)) continue;
        float expected = FloatScaleRandom(r, max), got = IntegerScaleRandom(r, max);
        ASSERT_EQ(FloatBits(expected), FloatBits(got)) << "r " << r << ", max " << max;
    }
    EXPECT_TRUE(std::isnan(IntegerScaleRandom(5, std::nanf(""))));
}

TEST(FloatBitsTest, SumsReachALineAsTheFloatArithmeticSays) {
    auto floatSum = [](float y, int h, int line) {
        volatile float sum = y + static_cast<float>(h);
        return sum >= static_cast<float>(line);
    };
    // Lines of every kind of binade position, heights up to past the limit where the integer
    // form hands back to the float test, and positions right at and around each threshold.
    const int lines[] = {236, 20, 1, 2, 255, 256, 257, 129, 16777215};
    std::mt19937 random(3);
    for (int line : lines) {
        for (int h = 0; h <= 140; ++h) {
            const float t = static_cast<float>(line - h);
            const float around[] = {t, std::nextafter(t, -INFINITY), std::nextafter(t, INFINITY),
                                    std::nextafter(std::nextafter(t, -INFINITY), -INFINITY), t - 0.5f, t + 0.5f,
                                    0.0f, -0.0f, -t, 128.0f - 1.0f / 131072.0f, 127.99999f, 128.0f, INFINITY,
                                    -INFINITY, std::nanf(""), -std::nanf(""), 1e-40f};
            for (float y : around) ASSERT_EQ(IntegerSumReaches(y, h, line), floatSum(y, h, line)) << y << " + " << h << " vs " << line;
            for (int i = 0; i < 200; ++i) {
                float y = t + (static_cast<float>(random() % 20001) - 10000.0f) / 4096.0f;
                ASSERT_EQ(IntegerSumReaches(y, h, line), floatSum(y, h, line)) << y << " + " << h << " vs " << line;
            }
        }
    }
    for (int i = 0; i < 200000; ++i) {
        float y = BitsFloat(random());
        int h = static_cast<int>(random() % 120);
        ASSERT_EQ(IntegerSumReaches(y, h, 236), floatSum(y, h, 236)) << y << " + " << h;
        ASSERT_EQ(SumReaches(y, h, 236), floatSum(y, h, 236)) << y << " + " << h;
    }
}

TEST(FloatBitsTest, HalvingFindsTheTopBitOfEveryNumber) {
    auto top = [](uint32_t v) { return 31 - __builtin_clz(v); };
    // Each power of two and its neighbours: the only places where the answer changes.
    for (int k = 0; k < 32; ++k) {
        const uint32_t p = 1u << k;
        for (uint32_t v : {p, p - 1, p + 1, p | (p >> 1), p | (p - 1)}) {
            if (v) {
                ASSERT_EQ(HalvingTopBit(v), top(v)) << v;
            }
        }
    }
    for (uint32_t v = 1; v < (1u << 17); ++v) ASSERT_EQ(HalvingTopBit(v), top(v)) << v;
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i) {
        uint32_t v = random() >> (random() % 32);
        if (v) {
            ASSERT_EQ(HalvingTopBit(v), top(v)) << v;
        }
    }
    EXPECT_EQ(TopBit(0xFFFFFFFFu), 31);
    EXPECT_EQ(TopBit(1u), 0);
}

// Every int within 2^25 either side of zero, where the integer form's range ends at 2^24, and
// the far ends of the int range, bit for bit as the cast converts them.
TEST(FloatBitsTest, IntsConvertAsTheCastConvertsThem) {
    auto cast = [](int v) {
        volatile int held = v;
        return static_cast<float>(held);
    };
    for (int v = -(1 << 25); v <= (1 << 25); ++v) {
        if (FloatBits(IntegerIntToFloat(v)) != FloatBits(cast(v))) FAIL() << v;
    }
    for (int v : {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 64, 1 << 30, -(1 << 30) - 1}) {
        EXPECT_EQ(FloatBits(IntegerIntToFloat(v)), FloatBits(cast(v))) << v;
        EXPECT_EQ(FloatBits(IntToFloat(v)), FloatBits(cast(v))) << v;
    }
    EXPECT_EQ(FloatBits(IntegerIntToFloat(0)), 0u) << "a plus zero";
}

// The same sweep for the halves of whole numbers, the centres of objects.
TEST(FloatBitsTest, HalvesAreTheProductsOwn) {
    auto half = [](int v) {
        volatile float held = static_cast<float>(v);
        return 0.5f * held;
    };
    for (int v = -(1 << 25); v <= (1 << 25); ++v) {
        if (FloatBits(IntegerHalfOf(v)) != FloatBits(half(v))) FAIL() << v;
    }
    for (int v : {INT32_MIN, INT32_MAX, 1 << 30, -(1 << 30) - 1}) {
        EXPECT_EQ(FloatBits(IntegerHalfOf(v)), FloatBits(half(v))) << v;
        EXPECT_EQ(FloatBits(HalfOf(v)), FloatBits(half(v))) << v;
    }
}

// Against the subtraction itself, bit for bit, with b at both zeros and elsewhere, and a over
// every kind of float: zeros of both signs, tiny, huge, infinite and not a number.
TEST(FloatBitsTest, DifferencesAreTheSubtractionsOwn) {
    auto subtract = [](float a, float b) {
        volatile float held = a;
        return held - b;
    };
    std::mt19937 bits(11);
    const float specials[] = {0.0f, -0.0f, FLT_TRUE_MIN, -FLT_TRUE_MIN, FLT_MIN, FLT_MAX, -FLT_MAX, INFINITY,
                              -INFINITY, std::nanf(""), 1.0f, -236.5f, 1e-42f};
    for (int i = 0; i < 300000; ++i) {
        float a = i < 13 ? specials[i] : BitsFloat(bits());
        for (float b : {0.0f, -0.0f, BitsFloat(bits()), 160.0f, -1.0f}) {
            float expected = subtract(a, b), got = Difference(a, b);
            if (std::isnan(expected)) {
                ASSERT_TRUE(std::isnan(got)) << a << " - " << b;
                continue;
            }
            ASSERT_EQ(FloatBits(got), FloatBits(expected)) << a << " - " << b;
        }
    }
}

// Against the float compares, over pairs of every kind: zeros of both signs, tiny and huge,
// infinite and not a number, each against the same and against its neighbours.
TEST(FloatBitsTest, ComparesAnswerAsTheFloatComparesDo) {
    auto less = [](float a, float b) {
        volatile float held = a;
        return held < b;
    };
    auto lessOrEqual = [](float a, float b) {
        volatile float held = a;
        return held <= b;
    };
    const float specials[] = {0.0f,     -0.0f,     FLT_TRUE_MIN, -FLT_TRUE_MIN, FLT_MIN,    -FLT_MIN, 1.0f,
                              -1.0f,    236.0f,    -16.0f,       FLT_MAX,       -FLT_MAX,   INFINITY, -INFINITY,
                              std::nanf(""), -std::nanf(""), 235.99998f, 236.00002f};
    for (float a : specials)
        for (float b : specials) {
            EXPECT_EQ(IntegerLess(a, b), less(a, b)) << a << " < " << b;
            EXPECT_EQ(IntegerLessOrEqual(a, b), lessOrEqual(a, b)) << a << " <= " << b;
            EXPECT_EQ(Less(a, b), less(a, b)) << a << " < " << b;
            EXPECT_EQ(LessOrEqual(a, b), lessOrEqual(a, b)) << a << " <= " << b;
        }
    std::mt19937 bits(13);
    for (int i = 0; i < 400000; ++i) {
        float a = BitsFloat(bits());
        float b = i % 4 == 0 ? std::nextafter(a, bits() % 2 ? INFINITY : -INFINITY) : BitsFloat(bits());
        if (i % 8 == 1) b = a;
        ASSERT_EQ(IntegerLess(a, b), less(a, b)) << a << " < " << b;
        ASSERT_EQ(IntegerLessOrEqual(a, b), lessOrEqual(a, b)) << a << " <= " << b;
    }
}
