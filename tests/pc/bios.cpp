// The keyboard and the timer.

#include <cstring>

#include "tests/pc/machine.h"

namespace pc {
namespace {

constexpr uint16_t scanCode = 0x2D00;

bool sameRegisters(const x86emu_regs_t& one, const x86emu_regs_t& other) {
    for (int index = R_ES_INDEX; index <= R_GS_INDEX; ++index) {
        if (one.seg[index].sel != other.seg[index].sel)
            return false;
    }
    return std::memcmp(&one.gen, &other.gen, sizeof one.gen) == 0 &&
           std::memcmp(&one.spc, &other.spc, sizeof one.spc) == 0;
}

void copyRegisters(const x86emu_regs_t& from, x86emu_regs_t& to) {
    to.gen = from.gen;
    to.spc = from.spc;
    std::memcpy(to.seg, from.seg, sizeof to.seg);
}

} // namespace

void Machine::startBios() {
    memory.copy(videoRomBegin, adapter.rom);
    memory.setWord(tickVectorAddress, biosTickHandler);
    memory.setWord(tickVectorAddress + 2, biosSegment);
}

void Machine::beginWait() {
    outcome.screen = adapter.screen();
    outcome.palette = adapter.palette();
    instructionsSinceTick = 0; // so that a wait's count of ticks is exact
}

void Machine::keyboard(Call& call) {
    if (!(cpu.R_FLG & F_IF))
        throw Violation("looking for a key with interrupts off");
    if (call.ah() == 0x00) { // read a key
        beginWait();
        call.ax = scanCode | setup.key;
        outcome.keyTaken = true;
    } else if (call.ah() == 0x01) { // check for a key
        call.zeroFlag = !keyIsWaiting();
        call.ax = call.zeroFlag ? 0xDEAD : scanCode | setup.key;
    } else {
        call.unknown();
    }
}

void Machine::timeOfDay(Call& call) {
    if (call.ah() != 0x00)
        call.unknown();
    call.cx = tickCount >> 16;
    call.dx = tickCount & 0xFFFF;
}

bool Machine::tickIsHooked() {
    return load(tickVectorAddress, 4) != uint32_t(biosSegment << 16 | biosTickHandler);
}

// The handler is called as under a DOS with stacks of its own: nothing in the registers is the
// program's.
void Machine::tick() {
    instructionsSinceTick = 0;
    ++tickCount;
    if (!tickIsHooked())
        return;
    ++(inTick() ? outcome.ticksNested : outcome.ticksHooked);
    ticksInProgress.emplace_back().interrupted = cpu;

    scrambleUpperHalves();
    setSegment(R_DS_INDEX, 0x0040);
    setSegment(R_ES_INDEX, 0x0070);
    setSegment(R_SS_INDEX, tickStacksSegment);
    setSegment(R_CS_INDEX, biosSegment);
    cpu.R_ESP = 0x7777'0000 | tickStackEnd();
    cpu.R_EIP = 0;
    cpu.R_FLG = F_ALWAYS_ON | F_DF | F_CF;
    ticksInProgress.back().givenToHandler = cpu;

    for (const uint16_t word : {uint16_t(cpu.R_FLG), cpu.R_CS, cpu.R_IP}) {
        cpu.R_SP -= 2;
        memory.setWord(stackPointer(), word);
    }
    cpu.R_EIP = memory.word(tickVectorAddress);
    setSegment(R_CS_INDEX, memory.word(tickVectorAddress + 2));
}

void Machine::returnFromTick() {
    const auto& [interrupted, givenToHandler] = ticksInProgress.back();
    if (!sameRegisters(cpu, givenToHandler))
        throw Violation("the tick handler changed a register");
    copyRegisters(interrupted, cpu);
    ticksInProgress.pop_back();
}

} // namespace pc
