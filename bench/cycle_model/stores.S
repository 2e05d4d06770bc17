@ Stores that miss the data cache (it allocates on reads only) go through the write buffer: 64
@ single words, then 16 four-word stm, then a load that fills a line and a store into it that
@ hits, reading the loaded register at once (a load-use interlock).
@   instructions: 2 + 3 x 64 + 1 + 3 x 16 + 2 + 3 = 248
@   base cycles:  248, + 3 for each stm's three more words (48), + 2 for each of the 63 and 15
@                 taken branches back (156), + 1 interlock = 453
@   units:        the code's 16 instructions and its literal: 2 code lines, 1 literal data fill,
@                 1 fill of the loaded line (4 fills, 32 units); 64 words at 2 units, 16 stm at
@                 2 + 3 (80), the hit 0: 32 + 128 + 80 = 240
@ expect: 248 453 240
#include "program.h"
    start
    ldr   r0, =buffer
    mov   r1, #64
1:  str   r2, [r0], #4
    subs  r1, r1, #1
    bne   1b
    mov   r1, #16
2:  stmia r0!, {r2-r5}
    subs  r1, r1, #1
    bne   2b
    ldr   r3, [r0]
    str   r3, [r0, #4]
    finish
    buffer 4096
