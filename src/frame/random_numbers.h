// The battle's random numbers: the same sequence as the desktop C library's rand() after
// srand(seed) (an additive generator over a table of 31 words, seeded by a multiplicative one and
// run 310 steps), kept here. The library's rand() takes a lock on every call, and on the
// handheld that lock is a call into the kernel's helpers: a busy frame draws a few thousand
// numbers, and the lock was most of their cost. The game draws on the main thread alone.
#ifndef ROTORFRONT_FRAME_RANDOM_NUMBERS_H
#define ROTORFRONT_FRAME_RANDOM_NUMBERS_H

#include <cstdint>

class cRandomNumbers {
public:
    static cRandomNumbers* Instance();

    // As srand(seed): 0 seeds as 1.
    void Seed(unsigned seed);
    // As rand(): the next number, 0 to 2^31 - 1.
    int Next() {
        uint32_t sum = static_cast<uint32_t>(table[front]) + static_cast<uint32_t>(table[rear]);
        table[front] = static_cast<int32_t>(sum);
        if (++front == kDegree) {
            front = 0;
            ++rear;
        } else if (++rear == kDegree) {
            rear = 0;
        }
        return static_cast<int>(sum >> 1);
    }

private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;

    cRandomNumbers() { Seed(1); }

    int32_t table[kDegree];
    int front = kSeparation;  // the word that takes the sum
    int rear = 0;             // the word added to it
};

#endif
