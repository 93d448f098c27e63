# The first bytes of the load image, and the way from DOS into C++.

DOS = 0x21
DOS_PRINT_STRING = 0x09
DOS_EXIT = 0x4C
EXIT_OLD_PROCESSOR = 4

        .code16
        .arch   i8086                   # until the processor has shown itself to be better

        .section .container, "awx"
        .globl  entry, pictureHeader, picturePalette
entry:  jmp     startUp                 # into another section, and so always three bytes
pictureHeader:                          # the packer fills in these two
        .skip   51
picturePalette:
        .skip   768

        .text
startUp:
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es

        # The top four bits of FLAGS tell processors apart. An 8086 holds all of them set, and a
        # 286 in real mode holds them clear. A 386 lets the lower three be set.
        pushf
        movw    $0x7000, %bx
        pushw   %bx
        popf
        pushf
        popw    %bx
        popf
        testw   $0x8000, %bx
        jnz     oldProcessor
        testw   $0x7000, %bx
        jnz     enterViewer

oldProcessor:
        movw    $oldProcessorText, %dx
        movb    $DOS_PRINT_STRING, %ah
        int     $DOS
        movw    $DOS_EXIT << 8 | EXIT_OLD_PROCESSOR, %ax
        int     $DOS

        .arch   i386
        # Compiled code takes SS to equal DS and addresses through all of ESP. This is the stack
        # that DOS set up, under a new address.
enterViewer:
        movw    %ax, %ss                # holds interrupts off for one more instruction
        movl    $stackTop, %esp
        cld
        jmp     runViewer

        .section .rodata
oldProcessorText:
        .ascii  "This picture needs a 386 or later processor.\r\n$"
