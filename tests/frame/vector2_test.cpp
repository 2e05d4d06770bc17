/*
 * Pins cVector2's results to fixed floats. Angle runs from the positive x axis into [0, 2π), so
 * (0, -5) gives 3π/2 rather than -π/2, and a zero vector gives 0.
 */
#include <gtest/gtest.h>

#include "frame/vector2.h"

TEST(Vector2Test, Angles) {
    struct Case { float x, y, angle; };
    const Case cases[] = {
        {0, 0, 0.0f},          {0, 5, 1.5707964f},     {0, -5, 4.712389f},     {-3, 0, 3.1415927f},
        {2, 0, 0.0f},          {1, 1, 0.78539819f},    {-1, 1, 2.3561945f},    {-1, -1, 3.9269910f},
        {1, -1, 5.4977875f},
    };
    for (const Case& c : cases) EXPECT_NEAR(cVector2(c.x, c.y).Angle(), c.angle, 1e-6f) << c.x << "," << c.y;
}

TEST(Vector2Test, NormaliseAndDivide) {
    cVector2 zero = cVector2().Normalized();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    cVector2 n = cVector2(3, 4).Normalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_FLOAT_EQ(cVector2(3, 4).Length(), 5.0f);
    // Dividing by zero of either sign leaves both components as they were, just as Normalized
    // turns a zero vector into zero.
    for (float divisor : {0.0f, -0.0f}) {
        cVector2 v(2, 4);
        v /= divisor;
        EXPECT_EQ(v.x, 2.0f);
        EXPECT_EQ(v.y, 4.0f);
    }
}

TEST(Vector2Test, RotationUsesTheFloatAngle) {
    cVector2 v(1, 0);
    v.Rotate(1.5707964f);
    // The float nearest π/2 is not exactly π/2, so its cosine leaves x at about -4.37e-8 instead
    // of 0.
    EXPECT_FLOAT_EQ(v.x, -4.371139e-8f);
    EXPECT_FLOAT_EQ(v.y, 1.0f);
}

TEST(Vector2Test, Arithmetic) {
    cVector2 a(1, 2), b(3, 5);
    cVector2 s = a + b, d = b - a, m = a * 2.0f;
    EXPECT_EQ(s.x, 4.0f); EXPECT_EQ(s.y, 7.0f);
    EXPECT_EQ(d.x, 2.0f); EXPECT_EQ(d.y, 3.0f);
    EXPECT_EQ(m.x, 2.0f); EXPECT_EQ(m.y, 4.0f);
    a += b;
    a *= 0.5f;
    EXPECT_EQ(a.x, 2.0f); EXPECT_EQ(a.y, 3.5f);
}
