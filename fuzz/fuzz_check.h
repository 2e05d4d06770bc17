// What every harness checks after a read: a broken rule aborts, so that libFuzzer keeps the input
// that broke it. The message goes to standard output, because the runs close standard error to
// silence the readers' own messages about broken files.
#ifndef ROTORFRONT_FUZZ_FUZZ_CHECK_H
#define ROTORFRONT_FUZZ_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                    \
    do {                                                                                    \
        if (!(cond)) {                                                                      \
            std::printf("%s:%d: broken rule: %s\n", __FILE__, __LINE__, #cond);             \
            std::fflush(stdout);                                                            \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

#endif
