// The inside of the modelled PC. Its parts are in processor.cpp, bus.cpp, dos.cpp and bios.cpp.
#pragma once

#include <x86emu.h>

#include "tests/pc/pc.h"

namespace pc {

class Machine {
public:
    explicit Machine(const Setup& machineSetup);
    Outcome run(std::span<const uint8_t> file);

private:
    static constexpr uint16_t prefixSegment = 0x0813;
    static constexpr uint16_t loadSegment = prefixSegment + 0x10;
    static constexpr uint32_t loadAddress = linear(loadSegment, 0);

    static constexpr uint16_t biosSegment = 0xF000;
    static constexpr uint32_t tickVectorAddress = 0x1C * 4;
    static constexpr uint16_t biosTickHandler = 0x1234;

    // DOS keeps small stacks for interrupts, and the BIOS needs most of one for itself.
    static constexpr uint16_t tickStacksSegment = 0x0100;
    static constexpr uint16_t tickStackBytes = 128;
    static constexpr uint16_t tickStackBudgetBytes = 16; // with the interrupt's own frame
    static constexpr size_t maxTicksInProgress = 2;

    // processor.cpp
    template <auto hook, typename Result, typename... Arguments>
    static Result guarded(x86emu_t* emulator, Arguments... arguments);
    bool beforeInstruction();
    void inspectInstruction();
    bool interrupt(uint8_t number, unsigned type);
    void callFirmware(auto service);
    void scrambleUpperHalves();
    void setSegment(int index, uint16_t segment);
    uint32_t stackPointer() const { return linear(cpu.R_SS, cpu.R_SP); }

    // bus.cpp
    bool access(uint32_t address, uint32_t* value, unsigned type);
    uint32_t load(uint32_t address, int bytes);
    void store(uint32_t address, uint32_t value, int bytes);
    bool mayStore(uint32_t address) const;
    uint32_t input(uint16_t port, int bytes);
    void output(uint16_t port, uint32_t value, int bytes);

    // dos.cpp
    void loadProgram(std::span<const uint8_t> file);
    void dos(Call& call);
    void breakSetting(Call& call);
    void endProgram(uint8_t exitCode);

    // bios.cpp
    void startBios();
    bool keyIsWaiting() const { return outcome.ticksHooked > setup.keyAfterTicks; }
    void keyboard(Call& call);
    void timeOfDay(Call& call);
    void tick();
    void returnFromTick();
    bool tickIsHooked();
    bool inTick() const { return !ticksInProgress.empty(); }
    uint16_t tickStackEnd() const { return ticksInProgress.size() * tickStackBytes; }
    void beginWait();

    void trace(const std::string& event) { outcome.trace += event + ", "; }

    const Setup& setup;
    Adapter& adapter;
    Outcome outcome;
    Memory memory;
    std::unique_ptr<x86emu_t, decltype(&x86emu_done)> emulator{x86emu_new(0, 0), x86emu_done};
    x86emu_regs_t& cpu = emulator->x86;

    uint8_t opcode = 0;    // the first byte of the instruction in progress
    uint16_t topFlags = 0; // FLAGS bits 12 to 15, which libx86emu does not keep

    // Linear addresses.
    uint32_t variables = 0;
    uint32_t stackTop = 0;

    bool breakOn = setup.breakOn;

    uint32_t tickCount = 0;
    long instructionsSinceTick = 0;

    struct Tick {
        x86emu_regs_t interrupted;
        x86emu_regs_t givenToHandler;
    };
    std::vector<Tick> ticksInProgress; // the innermost last
};

} // namespace pc
