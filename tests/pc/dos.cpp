// Loading a program, and the services of interrupt 21h.

#include <fstream>

#include "tests/pc/machine.h"

namespace pc {
namespace {

// Where the stub's code and constants end, as the linker placed it.
uint32_t variablesOffset() {
    std::ifstream symbols(STUB_SYMBOLS);
    for (std::string line; std::getline(symbols, line);) {
        if (line.ends_with(" variables"))
            return std::stoul(line, nullptr, 16);
    }
    throw std::runtime_error("no symbol `variables` in " STUB_SYMBOLS);
}

} // namespace

void Machine::loadProgram(std::span<const uint8_t> file) {
    const auto field = [&](int offset) { return uint16_t(file[offset] | file[offset + 1] << 8); };
    const size_t lastPageBytes = field(0x02) == 0 ? 512 : field(0x02);
    const size_t size = (field(0x04) - 1) * 512 + lastPageBytes;
    const size_t headerBytes = field(0x08) * 16;
    const bool hasRelocations = field(0x06) != 0;
    if (file[0] != 'M' || file[1] != 'Z' || size != file.size() || hasRelocations ||
        loadAddress + size - headerBytes > videoMemoryBegin)
        throw std::runtime_error("not a program that this DOS can load");
    memory.copy(loadAddress, file.subspan(headerBytes));

    // What follows the carriage return is left over from an earlier command.
    memory[linear(prefixSegment, 0x80)] = uint8_t(setup.tail.size());
    memory.copy(linear(prefixSegment, 0x81), (setup.tail + "\r9 /VER").substr(0, 127));

    setSegment(R_DS_INDEX, prefixSegment);
    setSegment(R_ES_INDEX, prefixSegment);
    setSegment(R_SS_INDEX, loadSegment + field(0x0E));
    setSegment(R_CS_INDEX, loadSegment + field(0x16));
    cpu.R_ESP = field(0x10);
    cpu.R_EIP = field(0x14);
    cpu.R_FLG = F_ALWAYS_ON | F_IF | F_DF;

    static const uint32_t stubVariables = variablesOffset();
    variables = loadAddress + stubVariables;
    stackTop = stackPointer();
}

void Machine::dos(Call& call) {
    // With BREAK=ON, a waiting Ctrl-C ends the program in place of nearly any function.
    const bool checksForBreak = breakOn && call.ah() != 0x33 && call.ah() != 0x62;
    if (checksForBreak && keyIsWaiting() && setup.key == ctrlC) {
        outcome.endedByCtrlC = true;
        return endProgram(0);
    }

    const uint32_t vector = call.al() * 4;
    switch (call.ah()) {
    case 0x09: // print a string
        for (uint32_t at = linear(call.ds, call.dx); memory[at] != '$'; ++at) {
            if (at < loadAddress || at >= variables)
                throw Violation("printing what is not a text of the program's");
            outcome.printed += char(memory[at]);
        }
        return;
    case 0x25: // set a vector
        if (vector != tickVectorAddress)
            call.unknown();
        memory.setWord(vector, call.dx);
        memory.setWord(vector + 2, call.ds);
        if (tickIsHooked())
            beginWait();
        return;
    case 0x33:
        return breakSetting(call);
    case 0x35: // get a vector
        call.bx = memory.word(vector);
        call.es = memory.word(vector + 2);
        return;
    case 0x4C:
        return endProgram(call.al());
    case 0x62: // get the program segment prefix
        call.bx = prefixSegment;
        return;
    default:
        call.unknown();
    }
}

void Machine::breakSetting(Call& call) {
    if (call.al() == 0x00) // get
        call.dx = (call.dx & 0xFF00) | breakOn;
    else if (call.al() == 0x01) // set
        breakOn = call.dx & 1;
    else
        call.unknown();
}

void Machine::endProgram(uint8_t exitCode) {
    if (!(cpu.R_FLG & F_IF))
        throw Violation("exit with interrupts off");
    if (tickIsHooked())
        throw Violation("exit with the tick vector not restored");
    if (breakOn != setup.breakOn)
        throw Violation("exit with BREAK changed");
    outcome.exitCode = exitCode;
    outcome.screenAtExit = adapter.screen();
    x86emu_stop(emulator.get());
}

} // namespace pc
