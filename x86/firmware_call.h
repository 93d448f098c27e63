// The way into DOS and the BIOS.
//
// Firmware knows nothing of the compiler's calling convention, and much of it nothing of 32-bit
// registers. So a call gives up every general register, and puts back the segment registers and
// the direction flag.
#pragma once

#include <cstdint>

#include "x86/far_memory.h"
#include "x86/words.h"

namespace x86 {

enum class Interrupt : uint8_t {
    Video = 0x10,
    Keyboard = 0x16,
    TimeOfDay = 0x1A,
    UserTimerTick = 0x1C,
    Dos = 0x21,
};

struct Arguments {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t cx = 0;
    uint16_t dx = 0;
    uint16_t di = 0;
    uint16_t ds = loadSegment(); // for callInterrupt alone
};

struct Results {
    uint16_t ax;
    uint16_t bx;
    uint16_t cx;
    uint16_t dx;
    uint16_t es;
    bool zeroFlag;
};

// Inlined, so that both records live in registers. In memory they make the stub too large.
template <Interrupt number>
[[gnu::always_inline]] inline Results callInterrupt(Arguments in) {
    uint16_t ax = in.ax, bx = in.bx, cx = in.cx, dx = in.dx, di = in.di;
    uint16_t si = in.ds; // carries DS in and ES out
    bool zeroFlag;
    asm volatile("pushw %%ds\n"
                 "pushw %%es\n"
                 "pushw %%fs\n"
                 "movw %%si, %%ds\n"
                 "int %[number]\n"
                 "movw %%es, %%si\n"
                 "popw %%fs\n"
                 "popw %%es\n"
                 "popw %%ds\n"
                 "cld"
                 : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx), "+D"(di), "+S"(si), "=@ccz"(zeroFlag)
                 : [number] "N"(number)
                 : "ebp", "memory");
    return {ax, bx, cx, dx, si, zeroFlag};
}

// For a firmware routine that ends in a far return.
inline void callFar(FarPointer routine, Arguments in) {
    asm volatile("pushw %%ds\n"
                 "pushw %%es\n"
                 "pushw %%fs\n"
                 "pushl %%esi\n"
                 "lcallw *(%%esp)\n"
                 "popl %%esi\n"
                 "popw %%fs\n"
                 "popw %%es\n"
                 "popw %%ds\n"
                 "cld"
                 : "+a"(in.ax), "+b"(in.bx), "+c"(in.cx), "+d"(in.dx), "+D"(in.di), "+S"(routine)
                 :
                 : "ebp", "memory");
}

} // namespace x86
