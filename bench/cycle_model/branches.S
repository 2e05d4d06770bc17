@ A chain of 16 taken branches, each to the next instruction, a hundred times; then a
@ conditional branch not taken and one taken over an instruction.
@   instructions: 2 + 100 x (16 + 2) + 3 (cmp, bne, beq) + 3 = 1808 (the skipped mov never runs)
@   base cycles:  1808, + 2 for each taken branch: 1600 in the chains, 99 back, the beq = 5208
@   fills:        the code's 27 instructions and 108 bytes: 4 lines, 32 units
@ expect: 1808 5208 32
#include "program.h"
    start
    mov   r1, #100
    mov   r2, #0
1:  .rept 16
    b     .+4
    .endr
    subs  r1, r1, #1
    bne   1b
    cmp   r2, #0
    bne   2f
    beq   2f
    mov   r2, r2
2:  mov   r0, #0
    mov   r7, #1
    svc   #0
