@ The frame of each small program: no C library, so that everything the model counts is the
@ program's own. start opens the code on a line of its own; finish exits (three instructions,
@ the last a system call, which the model counts as one cycle).
    .macro start
    .text
    .global _start
    .type _start, %function
    .balign 32
_start:
    .endm
    .macro finish
    mov   r0, #0
    mov   r7, #1
    svc   #0
    .endm
    .macro buffer bytes
    .ltorg
    .bss
    .balign 32
buffer:
    .space \bytes
    .endm
