@ Four passes of one load a line through 8 KB, half the data cache: only the first pass fills.
@   instructions: 1 + 4 x (2 + 3 x 256 + 2) + 3 = 3092
@   base cycles:  3092, + 2 for each taken branch: 4 x 255 inner and 3 outer = 5138
@   fills:        2 code lines (44 bytes of code), 1 data fill of the literal, 256 of the
@                 buffer = 259, 2072 units
@ expect: 3092 5138 2072
#include "program.h"
    start
    mov   r3, #4
2:  ldr   r0, =buffer
    mov   r1, #256
1:  ldr   r2, [r0], #32
    subs  r1, r1, #1
    bne   1b
    subs  r3, r3, #1
    bne   2b
    finish
    buffer 8192
