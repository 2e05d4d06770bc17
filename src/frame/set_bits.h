// The lowest and the highest set bit of a word, for walking masks bit by bit. The handheld's
// ARMv4T core has no instruction that counts leading or trailing zeros (the compiler's builtins
// are calls into its library there). The lowest takes a de Bruijn sequence, exact for every word
// but 0: with the one bit isolated, a multiply puts a different pattern in the top five bits for
// each of the 32 positions, and a table reads the position off. The highest is float_bits.h's
// TopBit. Each is a handful of plain instructions on any processor.
#ifndef ROTORFRONT_FRAME_SET_BITS_H
#define ROTORFRONT_FRAME_SET_BITS_H

#include <cstdint>

#include "frame/float_bits.h"

// Bit 0 is the lowest. Neither is asked of 0.
inline int LowestSetBit(uint32_t word) {
    static const unsigned char kPosition[32] = {0,  1,  28, 2,  29, 14, 24, 3,  30, 22, 20, 15, 25, 17, 4,  8,
                                                31, 27, 13, 23, 21, 19, 16, 7,  26, 12, 18, 6,  11, 5,  10, 9};
    return kPosition[((word & (0u - word)) * 0x077CB531u) >> 27];
}

// The highest is the top bit the float conversions find too: one form of it for the game.
inline int HighestSetBit(uint32_t word) { return TopBit(word); }

#endif
