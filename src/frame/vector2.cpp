/*
 * The vector operations kept out of the header: division that ignores a zero divisor, the length,
 * the unit vector, the angle from +x, and rotation in place.
 */
#include "frame/vector2.h"

#include <cmath>

#include "frame/numeric.h"

cVector2& cVector2::operator/=(float s) {
    if (s == 0.0f) return *this;
    x /= s;
    y /= s;
    return *this;
}

float cVector2::LengthSquared() const { return x * x + y * y; }

float cVector2::Length() const { return sqrtf(LengthSquared()); }

// A zero vector comes back as it was, because a length of 0 skips the division.
cVector2 cVector2::Normalized() const {
    cVector2 v = *this;
    float len = Length();
    if (len > 0.0f) v /= len;
    return v;
}

// The axis cases come first, so atanf never divides by a zero x; each quadrant then turns the
// first-quadrant angle a. For example, (-1, -1) gives a = pi/4 and falls to pi + a = 5pi/4, and
// (1, -1) gives 2pi - pi/4 = 7pi/4. The zero vector answers 0.
float cVector2::Angle() const {
    const float halfPi = 1.5707964f, pi = 3.1415927f, threeHalfPi = 4.712389f, twoPi = 6.2831855f;
    if (x == 0.0f) {
        if (y > 0.0f) return halfPi;
        if (y < 0.0f) return threeHalfPi;
        return 0.0f;
    }
    if (y == 0.0f) return x > 0.0f ? 0.0f : pi;
    float a = atanf(Abs(y) / Abs(x));
    if (x > 0.0f && y > 0.0f) return a;
    if (x < 0.0f && y > 0.0f) return pi - a;
    if (x < 0.0f) return pi + a;
    return twoPi - a;
}

cVector2& cVector2::Rotate(float a) {
    // Double precision inside, so a spinning particle does not drift in length.
    double c = std::cos(static_cast<double>(a));
    double s = std::sin(static_cast<double>(a));
    double X = x, Y = y;
    x = static_cast<float>(c * X - s * Y);
    y = static_cast<float>(X * s + c * Y);
    return *this;
}
