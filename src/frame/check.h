// Rules of the game's own code that a mistake could break without a visible fault, checked in the
// sanitizer builds only: CMake defines ROTORFRONT_CHECKS with ROTORFRONT_SANITIZE. A broken rule
// stops the program with what and where, and the stack, as a sanitizer's finding does. The plain
// builds leave the checks out, so that they cost the handheld nothing; the condition is then not
// evaluated at all.
#ifndef ROTORFRONT_FRAME_CHECK_H
#define ROTORFRONT_FRAME_CHECK_H

#ifdef ROTORFRONT_CHECKS
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    __sanitizer_print_stack_trace();
    std::abort();
}

#define ROTORFRONT_CHECK(condition, what) ((condition) ? (void)0 : CheckFailed(what, __FILE__, __LINE__))
#else
#define ROTORFRONT_CHECK(condition, what) ((void)sizeof(!(condition)))
#endif

#endif
