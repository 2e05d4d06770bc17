/*
 * Pins the small numeric helpers: which operand Min and Max hand back by reference on ties and
 * NaN, Clamp with crossed bounds, the sign of Abs and NegIf on zero, OtherTeam's mapping, and how
 * RandomInt and RandomFloat use the seeded sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "frame/numeric.h"

TEST(NumericTest, TiesReturnTheSecondOperand) {
    int a = 3, b = 3;
    EXPECT_EQ(&Min(a, b), &b);
    EXPECT_EQ(&Max(a, b), &b);
    float fa = 1.5f, fb = 1.5f;
    EXPECT_EQ(&Min(fa, fb), &fb);
    EXPECT_EQ(&Max(fa, fb), &fb);
    float nan = std::nanf("");
    // Each comparison with NaN is false, so the second operand comes back, as on a tie, whichever
    // side holds the NaN.
    EXPECT_EQ(&Min(nan, fb), &fb);
    EXPECT_EQ(&Max(fb, nan), &nan);
}

TEST(NumericTest, ClampCases) {
    struct Case { int lo, v, hi, expected; };
    // With lo 5 above hi 2 and v 3 below both, the result is lo, 5.
    const Case cases[] = {{0, 16, 15, 15}, {0, -1, 15, 0}, {5, 3, 2, 5}, {0, 7, 15, 7}};
    for (const Case& c : cases) EXPECT_EQ(Clamp(c.lo, c.v, c.hi), c.expected) << c.v;
    EXPECT_FLOAT_EQ(Clamp(0.0f, 2.5f, 1.0f), 1.0f);
}

TEST(NumericTest, SignsAndTeams) {
    EXPECT_TRUE(std::signbit(Abs(-0.0f)));
    EXPECT_FLOAT_EQ(Abs(-2.5f), 2.5f);
    EXPECT_FLOAT_EQ(NegIf(0, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(NegIf(1, 0.5f), -0.5f);
    EXPECT_FLOAT_EQ(NegIf(2, 0.5f), -0.5f);
    EXPECT_TRUE(std::signbit(NegIf(1, 0.0f)));
    EXPECT_EQ(OtherTeam(0), 1);
    EXPECT_EQ(OtherTeam(1), 0);
    // Only 0 and 1 swap; 2 and -1 both give 2.
    EXPECT_EQ(OtherTeam(2), 2);
    EXPECT_EQ(OtherTeam(-1), 2);
}

TEST(NumericTest, RandomIntOfZeroDrawsNoNumber) {
    SeedRandom(7);
    int first = NextRandom();
    SeedRandom(7);
    // A range of 0 answers 0 without drawing.
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(NextRandom(), first);  // still the first number of the sequence

    SeedRandom(7);
    EXPECT_EQ(RandomInt(1), 0);
    EXPECT_NE(NextRandom(), first);  // RandomInt(1) drew one
}

TEST(NumericTest, RandomRanges) {
    SeedRandom(11);
    for (int i = 0; i < 2000; ++i) {
        int r = RandomInt(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        EXPECT_EQ(RandomInt(-4), -5);  // every remainder is at least 0, so the top value wins
        float f = RandomFloat(10.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 10.0f);
        float g = RandomFloat(-3.0f);
        ASSERT_LE(g, 0.0f);
        ASSERT_GE(g, -3.0f);
    }
    EXPECT_EQ(RandomFloat(0.0f), 0.0f);
}
