// The start-up comparison of the battle benchmark: process start to the first menu frame of the
// game, against the trivial program's first frame, both run from the same folder and drivers.
#ifndef ROTORFRONT_BENCH_BENCH_STARTUP_H
#define ROTORFRONT_BENCH_BENCH_STARTUP_H

#include <cstdio>

// Runs each program `runs` times, alternately, and prints their medians and the ratio; false
// when a program could not be run to its first frame.
bool CompareStartUp(FILE* out, int runs);

#endif
