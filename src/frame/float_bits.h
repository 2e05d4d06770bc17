// Exact integer forms of a few float operations on the battle's hottest paths. The handheld has
// no floating-point unit, so every float conversion, multiply and compare is a call into the
// compiler's soft-float library; these give bit for bit the same answers with a handful of
// integer instructions, and take the library's path for anything unusual. A machine with a
// floating-point unit does each in an instruction or two: there TruncateToInt, ScaleRandom and
// SumReaches take the float arithmetic itself, which answers the same. The Integer... forms are
// there for the tests, which sweep them against the float arithmetic on any machine.
#ifndef ROTORFRONT_FRAME_FLOAT_BITS_H
#define ROTORFRONT_FRAME_FLOAT_BITS_H

#include <cstdint>
#include <cstring>

#ifdef __SOFTFP__
const bool SoftFloat = true;
#else
const bool SoftFloat = false;
#endif

inline uint32_t FloatBits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

inline float BitsFloat(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// static_cast<int>(f): toward zero. NaN gives 0 and values past the int range saturate, where
// the cast would be undefined.
inline int IntegerTruncateToInt(float f) {
    uint32_t b = FloatBits(f);
    int biased = static_cast<int>((b >> 23) & 0xFFu);
    int exponent = biased - 127;
    if (exponent < 0) return 0;
    if (biased == 0xFF && (b & 0x7FFFFFu)) return 0;  // NaN
    bool negative = (b & 0x80000000u) != 0;
    if (exponent >= 31) return negative ? INT32_MIN : INT32_MAX;
    uint32_t significand = (b & 0x7FFFFFu) | 0x800000u;
    uint32_t magnitude = exponent >= 23 ? significand << (exponent - 23) : significand >> (23 - exponent);
    return negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
}

inline int TruncateToInt(float f) {
    if (SoftFloat) return IntegerTruncateToInt(f);
    if (!(f == f)) return 0;
    if (f >= 2147483648.0f) return INT32_MAX;
    if (f < -2147483648.0f) return INT32_MIN;
    return static_cast<int>(f);
}

// The index of the highest set bit of v != 0, 31 - __builtin_clz(v). The handheld's ARMv4T core
// has no count-leading-zeros instruction, and there the builtin is a call into libgcc; halving
// the range five times is a compare and two conditional instructions a step, exact for every v.
// Only a core with the instruction (ARMv5 and later) takes it; everywhere else the integer forms
// below run the halving, so that the tests sweep on the desktop what the handheld runs.
inline int HalvingTopBit(uint32_t v) {
    int top = 0;
    if (v >> 16) {
        v >>= 16;
        top += 16;
    }
    if (v >> 8) {
        v >>= 8;
        top += 8;
    }
    if (v >> 4) {
        v >>= 4;
        top += 4;
    }
    if (v >> 2) {
        v >>= 2;
        top += 2;
    }
    return top + static_cast<int>(v >> 1);
}

inline int TopBit(uint32_t v) {
#if defined(__ARM_FEATURE_CLZ)
    return 31 - __builtin_clz(v);
#else
    return HalvingTopBit(v);
#endif
}

// The bits of static_cast<float>(v) for 0 < v < 2^24, where the conversion is exact.
inline uint32_t SmallIntBits(int v) {
    int top = TopBit(static_cast<uint32_t>(v));
    return (static_cast<uint32_t>(127 + top) << 23) | ((static_cast<uint32_t>(v) << (23 - top)) & 0x7FFFFFu);
}

// y + static_cast<float>(h) >= static_cast<float>(line), as the float arithmetic answers it.
// Where 0 <= h < line - 2^k for the power of two 2^k <= line < 2^(k+1) (line < 2^24), that is
// y >= line - h: from 2^k up, y and the sum share the line's binade, so the sum is exact; below
// 2^k the sum stays under 2^k + h, a whole number under the line. So it is one integer compare
// of y's bits (a float's bits order as its value from +0 up; negatives and NaN fall short).
inline bool IntegerSumReaches(float y, int h, int line) {
    int low = 1 << TopBit(static_cast<uint32_t>(line));
    if (h < 0 || h >= line - low || line >= (1 << 24)) return y + static_cast<float>(h) >= static_cast<float>(line);
    int32_t bits = static_cast<int32_t>(FloatBits(y));
    return bits >= static_cast<int32_t>(SmallIntBits(line - h)) && bits <= 0x7F800000;
}

inline bool SumReaches(float y, int h, int line) {
    if (SoftFloat) return IntegerSumReaches(y, h, line);
    return y + static_cast<float>(h) >= static_cast<float>(line);
}

// static_cast<float>(v), exact for every int under 2^24 in magnitude (frame times, ages, image
// sizes): such a float holds the int's bits from its highest set one down. Larger ones convert.
inline float IntegerIntToFloat(int v) {
    if (v == 0) return 0.0f;
    if (v > 0 && v < (1 << 24)) return BitsFloat(SmallIntBits(v));
    if (v < 0 && v > -(1 << 24)) return BitsFloat(SmallIntBits(-v) | 0x80000000u);
    return static_cast<float>(v);
}

inline float IntToFloat(int v) { return SoftFloat ? IntegerIntToFloat(v) : static_cast<float>(v); }

// 0.5f * static_cast<float>(v), an object's centre from its edge: halving a whole number under
// 2^24 only lowers the float's exponent.
inline float IntegerHalfOf(int v) {
    if (v > 0 && v < (1 << 24)) return BitsFloat(SmallIntBits(v) - (1u << 23));
    return 0.5f * static_cast<float>(v);
}

inline float HalfOf(int v) { return SoftFloat ? IntegerHalfOf(v) : 0.5f * static_cast<float>(v); }

// A float's place in the order of values, from its bits: a non-negative float's bits order as
// its value, a negative one's in reverse, and both zeros come to 0. Not for a NaN.
inline int32_t OrderOf(float f) {
    int32_t b = static_cast<int32_t>(FloatBits(f));
    return b >= 0 ? b : -(b & 0x7FFFFFFF);
}

inline bool IsNaN(float f) { return (FloatBits(f) & 0x7FFFFFFFu) > 0x7F800000u; }

// a < b and a <= b, false where either is a NaN, as the float compares answer them.
inline bool IntegerLess(float a, float b) { return !IsNaN(a) && !IsNaN(b) && OrderOf(a) < OrderOf(b); }
inline bool IntegerLessOrEqual(float a, float b) { return !IsNaN(a) && !IsNaN(b) && OrderOf(a) <= OrderOf(b); }

inline bool Less(float a, float b) { return SoftFloat ? IntegerLess(a, b) : a < b; }
inline bool LessOrEqual(float a, float b) { return SoftFloat ? IntegerLessOrEqual(a, b) : a <= b; }

// a - b, answered without the subtraction where b is +0 (the battle's camera row always is) and
// a is finite: a - (+0) is then a itself, bit for bit, a zero's sign included.
inline float Difference(float a, float b) {
    if (FloatBits(b) == 0 && (FloatBits(a) & 0x7F800000u) != 0x7F800000u) return a;
    return a - b;
}

// (static_cast<float>(r) * max) * 2^-31 for 0 <= r < 2^31, rounded as single-precision float
// arithmetic rounds each step: what RandomFloat makes of the C library's number.
float IntegerScaleRandom(int r, float max);
float ScaleRandom(int r, float max);

#endif
