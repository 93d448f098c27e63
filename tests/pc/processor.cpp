// Drives libx86emu, and watches each instruction and interrupt.

#include <algorithm>

#include "tests/pc/machine.h"

namespace pc {
namespace {

enum Opcode : uint8_t { Nop = 0x90, ShortJump = 0xEB, Cli = 0xFA, Sti = 0xFB };

constexpr int firmwareStackBytes = 128;

bool isLaterThan8086(uint8_t opcode) {
    return opcode == 0x0F || (opcode >= 0x60 && opcode <= 0x6F) || opcode == 0xC0 ||
           opcode == 0xC1 || opcode == 0xC8 || opcode == 0xC9;
}

} // namespace

Outcome run(std::span<const uint8_t> file, const Setup& setup) {
    return Machine{setup}.run(file);
}

// libx86emu is C, so no exception may pass through it.
template <auto hook, typename Result, typename... Arguments>
Result Machine::guarded(x86emu_t* emulator, Arguments... arguments) {
    Machine& machine = *static_cast<Machine*>(emulator->_private);
    try {
        return (machine.*hook)(arguments...);
    } catch (const std::exception& error) {
        if (machine.outcome.violation.empty())
            machine.outcome.violation = error.what() + (" at " + hex(machine.cpu.saved_cs, 4)) +
                                        ":" + hex(machine.cpu.saved_eip, 4);
        x86emu_stop(emulator);
        return true;
    }
}

Machine::Machine(const Setup& machineSetup) : setup(machineSetup), adapter(*setup.adapter) {
    emulator->_private = this;
    x86emu_set_code_handler(emulator.get(), guarded<&Machine::beforeInstruction>);
    x86emu_set_intr_handler(emulator.get(), guarded<&Machine::interrupt>);
    x86emu_set_memio_handler(emulator.get(), guarded<&Machine::access>);
}

Outcome Machine::run(std::span<const uint8_t> file) {
    startBios();
    loadProgram(file);
    scrambleUpperHalves();
    cpu.R_ESP |= 0x5A5A'0000;
    x86emu_run(emulator.get(), 0);
    if (outcome.exitCode < 0 && outcome.violation.empty())
        outcome.violation = "the processor halted";
    return std::move(outcome);
}

// Gives whether to stop.
bool Machine::beforeInstruction() {
    if (++outcome.instructions > setup.instructionLimit)
        throw Violation("no end in sight");

    if (cpu.R_CS == biosSegment && inTick())
        returnFromTick();
    else if (++instructionsSinceTick >= setup.instructionsPerTick && (cpu.R_FLG & F_IF) &&
             ticksInProgress.size() < maxTicksInProgress)
        tick();

    if (linear(cpu.R_CS, 0) == videoRomBegin) {
        trace("far " + hex(cpu.R_AX, 4));
        callFirmware([&](Call& call) { adapter.romRoutine(cpu.R_IP, call); });
    } else {
        inspectInstruction();
    }
    return false;
}

void Machine::inspectInstruction() {
    const uint32_t address = cpu.R_CS_BASE + cpu.R_EIP;
    if (address < loadAddress || address >= variables)
        throw Violation("jump out of the program's code");

    const bool stackWasSwitched = opcode == 0x8E; // SP may follow SS by one instruction
    if (!inTick() && !stackWasSwitched)
        outcome.stackBytes = std::max(outcome.stackBytes, int(stackTop - stackPointer()));

    opcode = memory[address];
    if (setup.processor != Processor::I386 && isLaterThan8086(opcode))
        throw Violation("not an 8086 instruction");
    if (opcode == Cli && !inTick())
        trace("cli");
    else if (opcode == Sti && !inTick())
        trace("sti");
    else if (opcode == Nop)
        trace("nop");
    else if (opcode == ShortJump && memory[address + 1] == 0)
        trace("delay");
}

// Gives whether the interrupt was dealt with.
bool Machine::interrupt(uint8_t number, unsigned type) {
    if ((type & 0xFF) != INTR_TYPE_SOFT)
        throw Violation("processor fault " + hex(number));
    callFirmware([&](Call& call) {
        if (!mayStore(call.stackPointer - firmwareStackBytes))
            throw Violation("no room on the stack for interrupt " + hex(number));
        call.useStack(firmwareStackBytes);
        switch (number) {
        case 0x10:
            trace("video " + hex(call.ax, 4));
            return adapter.videoBios(call);
        case 0x16:
            return keyboard(call);
        case 0x1A:
            return timeOfDay(call);
        case 0x21:
            trace("dos " + hex(call.ax, 4));
            return dos(call);
        default:
            throw Violation("unknown interrupt " + hex(number));
        }
    });
    return true;
}

void Machine::callFirmware(auto service) {
    Call call{
        .memory = memory,
        .ax = cpu.R_AX,
        .bx = cpu.R_BX,
        .cx = cpu.R_CX,
        .dx = cpu.R_DX,
        .di = cpu.R_DI,
        .ds = cpu.R_DS,
        .es = cpu.R_ES,
        .zeroFlag = bool(cpu.R_FLG & F_ZF),
        .stackPointer = stackPointer(),
    };
    service(call);
    cpu.R_AX = call.ax;
    cpu.R_BX = call.bx;
    cpu.R_CX = call.cx;
    cpu.R_DX = call.dx;
    setSegment(R_DS_INDEX, call.ds);
    setSegment(R_ES_INDEX, call.es);
    cpu.R_FLG = (cpu.R_FLG & ~F_ZF) | (call.zeroFlag ? F_ZF : 0);

    // Firmware as careless as it comes.
    scrambleUpperHalves();
    setSegment(R_FS_INDEX, biosSegment);
    setSegment(R_GS_INDEX, biosSegment);
    cpu.R_FLG |= F_DF;
}

void Machine::scrambleUpperHalves() {
    for (uint32_t* value :
         {&cpu.R_EAX, &cpu.R_EBX, &cpu.R_ECX, &cpu.R_EDX, &cpu.R_ESI, &cpu.R_EDI, &cpu.R_EBP})
        *value = (*value & 0xFFFF) | 0xBAD0'0000;
}

void Machine::setSegment(int index, uint16_t segment) {
    x86emu_set_seg_register(emulator.get(), &cpu.seg[index], segment);
}

} // namespace pc
