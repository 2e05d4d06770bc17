// The battle's random numbers: the C library's generator, drawn through its re-entrant form
// (srandom_r and random_r, the same sequence as srand and rand) on a state kept here. rand()
// takes a lock on every call, and on the handheld that lock is a call into the kernel's helpers:
// a busy frame draws a few thousand numbers, and the lock was most of their cost. The game draws
// on the main thread alone.
#ifndef ROTORFRONT_FRAME_RANDOM_NUMBERS_H
#define ROTORFRONT_FRAME_RANDOM_NUMBERS_H

#include <stdlib.h>

class cRandomNumbers {
public:
    // Inline, and without a guarded static: a busy frame draws thousands of numbers, and each
    // draw asks for the instance. Made by the main thread's first call, before any other thread
    // runs.
    static cRandomNumbers* Instance() {
        static cRandomNumbers* instance = nullptr;
        if (!instance) instance = new cRandomNumbers();
        return instance;
    }

    // As srand(seed).
    void Seed(unsigned seed) { srandom_r(seed, &state); }
    // As rand(): the next number, 0 to 2^31 - 1.
    int Next() {
        int32_t number;
        random_r(&state, &number);
        return number;
    }

private:
    // The library's largest table, the one srand and rand use.
    static constexpr int kStateBytes = 128;

    cRandomNumbers();

    char table[kStateBytes];
    random_data state;
};

#endif
