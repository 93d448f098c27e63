// The six services that the viewer asks of DOS.
#pragma once

#include "viewer/exit_code.h"
#include "x86/far_memory.h"
#include "x86/firmware_call.h"

namespace dos {

// Writes to standard output, up to a '$'.
void print(const char* text);

[[noreturn]] void exit(ExitCode code);

// Needs DOS 3.0.
uint16_t programSegmentPrefix();

x86::FarPointer interruptVector(x86::Interrupt number);
void setInterruptVector(x86::Interrupt number, x86::FarPointer handler);

// With BREAK=ON, a waiting Ctrl-C makes DOS end the program in place of nearly any service. This
// holds BREAK off until the end of the scope, and the key waits in the buffer meanwhile.
class BreakOff {
public:
    BreakOff();
    ~BreakOff();
    BreakOff(const BreakOff&) = delete;

private:
    uint8_t previousFlag;
};

} // namespace dos
