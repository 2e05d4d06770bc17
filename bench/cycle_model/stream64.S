@ One load a line through 64 KB, four times the data cache: every load fills its line.
@   instructions: 2 + 3 x 2048 (the loop) + 3 (the exit) = 6149
@   base cycles:  6149, + 2 for each of the 2047 taken branches back = 10243 (no interlock:
@                 the loaded r2 is never read)
@   fills:        1 code line (the 32 bytes of code), 1 data fill of the literal that holds
@                 the buffer's address (in the second code line), 2048 of the buffer = 2050,
@                 16400 units
@ expect: 6149 10243 16400
#include "program.h"
    start
    ldr   r0, =buffer
    mov   r1, #2048
1:  ldr   r2, [r0], #32
    subs  r1, r1, #1
    bne   1b
    finish
    buffer 65536
