// The lowest and the highest set bit of a word, for walking masks bit by bit. The handheld's
// ARMv4T core has no instruction that counts leading or trailing zeros (the compiler's builtins
// are calls into its library there), so both take a de Bruijn sequence, exact for every word
// but 0: with one bit isolated, or all below the highest set, a multiply puts a different
// pattern in the top five bits for each of the 32 positions, and a table reads the position off.
// Each is a handful of plain instructions on any processor.
#ifndef ROTORFRONT_FRAME_SET_BITS_H
#define ROTORFRONT_FRAME_SET_BITS_H

#include <cstdint>

// Bit 0 is the lowest. Neither is asked of 0.
inline int LowestSetBit(uint32_t word) {
    static const unsigned char kPosition[32] = {0,  1,  28, 2,  29, 14, 24, 3,  30, 22, 20, 15, 25, 17, 4,  8,
                                                31, 27, 13, 23, 21, 19, 16, 7,  26, 12, 18, 6,  11, 5,  10, 9};
    return kPosition[((word & (0u - word)) * 0x077CB531u) >> 27];
}

inline int HighestSetBit(uint32_t word) {
    static const unsigned char kPosition[32] = {0, 9,  1,  10, 13, 21, 2,  29, 11, 14, 16, 18, 22, 25, 3, 30,
                                                8, 12, 20, 28, 15, 17, 24, 7,  19, 27, 23, 6,  26, 5,  4, 31};
    word |= word >> 1;
    word |= word >> 2;
    word |= word >> 4;
    word |= word >> 8;
    word |= word >> 16;
    return kPosition[(word * 0x07C4ACDDu) >> 27];
}

#endif
