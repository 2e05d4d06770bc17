@ Four passes of one load a line through 8 KB, half the data cache: only the first pass fills.
@   instructions: 1 + 4 x (2 + 3 x 256 + 2) + 3 = 3092
@   base cycles:  3092, + 2 for each taken branch: 4 x 255 inner and 3 outer = 5138
@   fills:        2 code lines (44 bytes of code), 1 data fill of the literal, 256 of the
@                 buffer = 259, 2072 units
@ expect: 3092 5138 2072
    .text
    .global _start
    .type _start, %function
    .balign 32
_start:
    mov   r3, #4
2:  ldr   r0, =buffer
    mov   r1, #256
1:  ldr   r2, [r0], #32
    subs  r1, r1, #1
    bne   1b
    subs  r3, r3, #1
    bne   2b
    mov   r0, #0
    mov   r7, #1
    svc   #0
    .ltorg
    .bss
    .balign 32
buffer:
    .space 8192
