#include "frame/float_bits.h"

namespace {

const uint32_t kSignBit = 0x80000000u;
const uint32_t kMantissaBits = 0x7FFFFFu;
const uint32_t kHiddenBit = 0x800000u;
const int kBias = 127;

int ExponentOf(uint32_t b) { return static_cast<int>((b >> 23) & 0xFFu); }

// Drops the low `drop` bits of v, rounding to nearest and ties to even, as IEEE arithmetic does.
uint64_t RoundAway(uint64_t v, int drop) {
    uint64_t kept = v >> drop;
    uint64_t rest = v & ((uint64_t(1) << drop) - 1);
    uint64_t half = uint64_t(1) << (drop - 1);
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    return kept;
}

// A positive float from a significand of 24 bits (or 2^24 after rounding up) and its unbiased
// exponent; 0 when the exponent leaves the normal range, for the caller to fall back.
uint32_t Pack(uint64_t significand, int exponent) {
    if (significand >> 24) {
        significand >>= 1;
        ++exponent;
    }
    int biased = exponent + kBias;
    if (biased < 1 || biased > 254) return 0;
    return (static_cast<uint32_t>(biased) << 23) | (static_cast<uint32_t>(significand) & kMantissaBits);
}

// The float nearest r (ties to even), for 0 < r < 2^31.
uint32_t IntToFloatBits(uint32_t r) {
    int top = 31 - __builtin_clz(r);
    if (top <= 23) return Pack(uint64_t(r) << (23 - top), top);
    return Pack(RoundAway(r, top - 23), top);
}

// The rounded product of two normal floats, or 0 when it would not be normal.
uint32_t MultiplyBits(uint32_t a, uint32_t b) {
    uint64_t product = uint64_t((a & kMantissaBits) | kHiddenBit) * ((b & kMantissaBits) | kHiddenBit);
    int exponent = ExponentOf(a) + ExponentOf(b) - 2 * kBias;
    // The product of two significands in [1, 2) lies in [1, 4): 46 or 47 bits after the point.
    int drop = 23;
    if (product >> 47) {
        drop = 24;
        ++exponent;
    }
    uint32_t bits = Pack(RoundAway(product, drop), exponent);
    return bits ? bits | ((a ^ b) & kSignBit) : 0;
}

bool Normal(uint32_t b) {
    int e = ExponentOf(b);
    return e != 0 && e != 0xFF;
}

}  // namespace

float ScaleRandom(int r, float max) {
    uint32_t m = FloatBits(max);
    if (r > 0 && Normal(m)) {
        uint32_t product = MultiplyBits(IntToFloatBits(static_cast<uint32_t>(r)), m);
        // Scaling by 2^-31 only lowers the exponent while the result stays normal.
        if (product && ExponentOf(product) > 31) return BitsFloat(product - (31u << 23));
    }
    const float scale = 1.0f / 2147483648.0f;
    float p = static_cast<float>(r) * max;
    return p * scale;
}
