# The way from interrupt 1Ch into timerTickHandler.
#
# A tick brings with it the segment registers of whatever it interrupted, and often one of the
# stacks that DOS keeps for interrupts. Those have 128 bytes, too few for the handler and the
# keyboard BIOS together, so the handler gets a stack of its own.

        .code16
        .text
        .globl  timerTickEntry
timerTickEntry:
        # There is only one such stack, so a tick that arrives inside the handler is dropped.
        btsw    $0, %cs:inHandler
        jc      done

        movl    %esp, %cs:givenStack
        movw    %ss, %cs:givenStack + 4
        pushw   %cs
        popw    %ss
        movl    $tickStackTop, %esp
        sti                             # the keyboard need not wait for the handler

        pushal
        pushw   %ds
        pushw   %es
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        cld
        calll   timerTickHandler
        popw    %es
        popw    %ds
        popal

        cli
        lssl    %cs:givenStack, %esp
        movw    $0, %cs:inHandler
done:   iret

        .bss
givenStack:                             # ESP, then SS
        .skip   6
inHandler:
        .skip   2
