// The float vector of every position, velocity and direction on the battlefield.
#ifndef ROTORFRONT_FRAME_VECTOR2_H
#define ROTORFRONT_FRAME_VECTOR2_H

class cVector2 {
public:
    cVector2() : x(0.0f), y(0.0f) {}
    cVector2(float x_, float y_) : x(x_), y(y_) {}

    cVector2& operator+=(const cVector2& v);
    cVector2& operator*=(float s);
    cVector2& operator/=(float s);  // dividing by zero leaves the vector as it was

    float LengthSquared() const;
    float Length() const;
    cVector2 Normalized() const;
    // Radians in 0..2pi, growing from +x towards +y (clockwise on the screen).
    float Angle() const;
    cVector2& Rotate(float a);

    float x;
    float y;
};

cVector2 operator+(const cVector2& a, const cVector2& b);
cVector2 operator-(const cVector2& a, const cVector2& b);
cVector2 operator*(const cVector2& v, float s);

#endif
