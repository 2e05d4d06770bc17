#include "frame/random_numbers.h"

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cRandomNumbers* cRandomNumbers::Instance() {
    static cRandomNumbers* instance = nullptr;
    if (!instance) instance = new cRandomNumbers();
    return instance;
}

void cRandomNumbers::Seed(unsigned seed) {
    if (seed == 0) seed = 1;
    // Each word 16807 times the one before, modulo 2^31 - 1, in the split form that stays
    // within 32 bits; a seed above 2^31 - 1 starts as the negative word it is in 32 bits.
    int32_t word = static_cast<int32_t>(seed);
    table[0] = word;
    for (int i = 1; i < kDegree; ++i) {
        int32_t hi = word / 127773;
        int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        table[i] = word;
    }
    front = kSeparation;
    rear = 0;
    for (int i = 0; i < 10 * kDegree; ++i) Next();
}
