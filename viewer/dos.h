// The five services that the viewer asks of DOS.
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

} // namespace dos
