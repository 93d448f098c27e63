# The way from interrupt 1Ch into timerTickHandler.
#
# A tick brings with it the segment registers of whatever it interrupted, and often a stack that
# DOS keeps for interrupts. The handler needs little stack, and stays on the one it is given.

        .code16
        .text
        .globl  timerTickEntry
timerTickEntry:
        sti                             # the keyboard need not wait for the handler
        pushal
        pushw   %ds
        pushw   %es

        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movl    %esp, %ebx              # the callee preserves EBX
        movzwl  %sp, %esp
        cld
        calll   timerTickHandler
        movl    %ebx, %esp

        popw    %es
        popw    %ds
        popal
        iret
