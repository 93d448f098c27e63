# The stub as data, so that the packer needs no file beside it.

        .section .rodata
        .globl  stubBegin, stubEnd
stubBegin:
        .incbin "stub.bin"
stubEnd:

        .section .note.GNU-stack, ""    # no need for an executable stack
