// The float vector of every position, velocity and direction on the battlefield.
#ifndef ROTORFRONT_FRAME_VECTOR2_H
#define ROTORFRONT_FRAME_VECTOR2_H

class cVector2 {
public:
    cVector2() : x(0.0f), y(0.0f) {}
    cVector2(float x_, float y_) : x(x_), y(y_) {}

    // In the header: every object's every move goes through them, and a call costs the handheld
    // more than the two additions.
    cVector2& operator+=(const cVector2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    cVector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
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

inline cVector2 operator+(const cVector2& a, const cVector2& b) { return cVector2(a.x + b.x, a.y + b.y); }
inline cVector2 operator-(const cVector2& a, const cVector2& b) { return cVector2(a.x - b.x, a.y - b.y); }
inline cVector2 operator*(const cVector2& v, float s) { return cVector2(v.x * s, v.y * s); }

#endif
