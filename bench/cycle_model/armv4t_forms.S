@ Each ARMv5 instruction that Debian's ARMv5TE libraries run, and the ARMv4T form that would
@ replace it, a hundred times in the same loop: assembled with -DFORM_<KIND> and, for the
@ replacement, -DARMV4T. The count's model charges each ARMv5 instruction the replacement's
@ extra cycles (kV5ExtraCycles in arm920t_model.cpp); cycle_model_test.sh checks that both
@ programs then cost the same and prints what each replacement costs beyond the instruction.
    .syntax unified
    .arm
#include "program.h"
    start
    ldr   r0, =buffer
    mov   r1, #0x12000
    mov   r4, #100
    adr   r6, leaf
1:
#if defined(FORM_CLZ) && !defined(ARMV4T)
    clz   r2, r1
#elif defined(FORM_CLZ)
    @ libgcc's ARMv4T count of leading zeros, three halvings and a table of 16
    mov   r2, #28
    mov   r3, r1
    cmp   r3, #0x10000
    movcs r3, r3, lsr #16
    subcs r2, r2, #16
    cmp   r3, #0x100
    movcs r3, r3, lsr #8
    subcs r2, r2, #8
    cmp   r3, #0x10
    movcs r3, r3, lsr #4
    subcs r2, r2, #4
    adr   ip, table
    ldrb  r3, [ip, r3]
    add   r2, r2, r3
#elif defined(FORM_BLX_REGISTER) && !defined(ARMV4T)
    blx   r6
#elif defined(FORM_BLX_REGISTER)
    mov   lr, pc
    bx    r6
#elif defined(FORM_BLX_IMMEDIATE) && !defined(ARMV4T)
    blx   thumb_leaf
#elif defined(FORM_BLX_IMMEDIATE)
    bl    veneer
#elif defined(FORM_LDRD) && !defined(ARMV4T)
    ldrd  r2, r3, [r0]
#elif defined(FORM_LDRD)
    ldr   r2, [r0]
    ldr   r3, [r0, #4]
#elif defined(FORM_STRD) && !defined(ARMV4T)
    strd  r2, r3, [r0]
#elif defined(FORM_STRD)
    str   r2, [r0]
    str   r3, [r0, #4]
#elif defined(FORM_PLD) && !defined(ARMV4T)
    pld   [r0]
#elif defined(FORM_PLD)
#elif defined(FORM_DSP) && !defined(ARMV4T)
    smulbb r2, r1, r1
#elif defined(FORM_DSP)
    mov   r3, r1, lsl #16
    mov   r3, r3, asr #16
    mov   ip, r1, lsl #16
    mov   ip, ip, asr #16
    mul   r2, r3, ip
#endif
    subs  r4, r4, #1
    bne   1b
    finish

leaf:
    bx    lr
veneer:
    ldr   ip, =thumb_leaf + 1
    bx    ip
    .ltorg
    .thumb
    .type thumb_leaf, %function
thumb_leaf:
    bx    lr
    .arm
    .balign 4
table:
    .byte 4, 3, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0
    .bss
    .balign 32
buffer:
    .space 64
