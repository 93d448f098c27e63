/* A picture file up to its picture data: the MZ header, then the load image. */

mzHeaderBytes = 64;
stubStart = 0x336;
minStubBytes = 9258; /* a smaller stub is padded, which keeps the picture data at 2960h */
maxStubBytes = 10752;
stackBytes = 512;
rowTableBytes = 1920;

ENTRY(entry)

SECTIONS
{
    .image 0 : AT(mzHeaderBytes)
    {
        KEEP(*(.container))
        *(.text .text.*)
        *(.rodata .rodata.*)

        /* DOS clears no memory, so the variables that start as zero are stored like the rest. */
        variables = .;
        *(.data .data.*)
        *(.bss .bss.*)

        . = MAX(ALIGN(16), stubStart + minStubBytes - rowTableBytes);
        underStack = .;
        *(.under_stack)
        tickStackTop = .; /* the row table is idle by the time of the wait */

        stackBottom = .;
        . += stackBytes;
        stackTop = .;
        pictureData = .;
    } = 0

    /* Not loaded, so any address outside the image serves. */
    .mz_header 0x10000 : AT(0)
    {
        BYTE(0x4D) BYTE(0x5A)     /* "MZ" */
        SHORT(0) SHORT(0)         /* the file's size, which the packer fills in */
        SHORT(0)                  /* relocations */
        SHORT(mzHeaderBytes / 16) /* paragraphs of header */
        SHORT(0) SHORT(0xFFFF)    /* least and most extra paragraphs */
        SHORT(stackBottom / 16)   /* SS */
        SHORT(stackBytes)         /* SP */
        SHORT(0)                  /* checksum */
        SHORT(entry) SHORT(0)     /* IP and CS */
        SHORT(mzHeaderBytes)      /* where the relocations would be */
        . = mzHeaderBytes;
    } = 0

    /* Any section not named here, such as that of a static constructor, fails the link. */
    /DISCARD/ : { *(.comment .note.* .eh_frame .got .got.plt .igot.plt .iplt .rel.*) }
}

ASSERT(pictureHeader == 0x03 && picturePalette == 0x36, "the header or the palette has moved")
ASSERT(stackBottom - underStack == rowTableBytes, "the row table must lie under the stack")
ASSERT(stackBottom % 16 == 0, "the stub must end on a paragraph boundary")
ASSERT(stackBottom - stubStart <= maxStubBytes, "the stub is too large")
