/*
 * Calls DOS by software interrupt. Each wrapper packs a service number into AH, with an action or
 * argument in AL where there is one, and takes any answer from the registers that come back.
 * BreakOff ties two such calls to a scope.
 */
#include "viewer/dos.h"

#include "x86/interrupt_flag.h"

using x86::callInterrupt;
using x86::highLow;
using enum x86::Interrupt;

namespace dos {
namespace {

// As they go into AH.
enum Function : uint8_t {
    PrintString = 0x09,
    SetVector = 0x25,
    BreakFlag = 0x33,
    GetVector = 0x35,
    Exit = 0x4C,
    GetProgramSegmentPrefix = 0x62,
};

// As they go into AL.
enum BreakFlagAction : uint8_t { Get = 0x00, Set = 0x01 };

uint8_t breakFlag() {
    return x86::lowByte(callInterrupt<Dos>({.ax = highLow(BreakFlag, Get)}).dx);
}

void setBreakFlag(uint8_t flag) {
    callInterrupt<Dos>({.ax = highLow(BreakFlag, Set), .dx = flag});
}

} // namespace

void print(const char* text) {
    callInterrupt<Dos>({.ax = highLow(PrintString, 0), .dx = x86::offsetOf(text)});
}

void exit(ExitCode code) {
    callInterrupt<Dos>({.ax = highLow(Exit, uint8_t(code))});
    // DOS does not come back from this service, and the compiler must know it for [[noreturn]] to
    // hold.
    __builtin_unreachable();
}

uint16_t programSegmentPrefix() {
    return callInterrupt<Dos>({.ax = highLow(GetProgramSegmentPrefix, 0)}).bx;
}

x86::FarPointer interruptVector(x86::Interrupt number) {
    const x86::InterruptsOff interruptsOff;
    const auto answer = callInterrupt<Dos>({.ax = highLow(GetVector, uint8_t(number))});
    // DOS gives a vector in ES:BX but takes one in DS:DX, hence the different registers in
    // setInterruptVector.
    return {.offset = answer.bx, .segment = answer.es};
}

void setInterruptVector(x86::Interrupt number, x86::FarPointer handler) {
    const x86::InterruptsOff interruptsOff;
    callInterrupt<Dos>(
        {.ax = highLow(SetVector, uint8_t(number)), .dx = handler.offset, .ds = handler.segment});
}

// The flag is read before the body clears it, so the destructor puts back whatever was set.
BreakOff::BreakOff() : previousFlag(breakFlag()) {
    setBreakFlag(0);
}

BreakOff::~BreakOff() {
    setBreakFlag(previousFlag);
}

} // namespace dos
