// The processor's accesses to memory and ports.

#include "tests/pc/machine.h"

namespace pc {
namespace {

enum Opcode : uint8_t { Pushf = 0x9C, Popf = 0x9D };

// FLAGS bits 12 to 15 as each processor stores them.
uint16_t pushedTopFlags(Processor processor, uint16_t lastPopped) {
    if (processor == Processor::I8086)
        return 0xF000;
    return processor == Processor::I286 ? 0 : lastPopped & 0x7000;
}

} // namespace

// Gives whether the access failed.
bool Machine::access(uint32_t address, uint32_t* value, unsigned type) {
    const unsigned width = type & 0xFF;
    const int bytes = width == X86EMU_MEMIO_32 ? 4 : width == X86EMU_MEMIO_16 ? 2 : 1;
    switch (type - width) {
    case X86EMU_MEMIO_X:
        *value = load(address, bytes);
        break;
    case X86EMU_MEMIO_R:
        *value = load(address, bytes);
        if (opcode == Popf)
            topFlags = *value & 0xF000;
        break;
    case X86EMU_MEMIO_W:
        store(address, *value | (opcode == Pushf ? pushedTopFlags(setup.processor, topFlags) : 0),
              bytes);
        break;
    case X86EMU_MEMIO_I:
        *value = input(address, bytes);
        break;
    case X86EMU_MEMIO_O:
        output(address, *value, bytes);
        break;
    }
    return false;
}

uint32_t Machine::load(uint32_t address, int bytes) {
    uint32_t value = 0;
    for (int at = 0; at < bytes; ++at)
        value |= memory[address + at] << 8 * at;
    return value;
}

void Machine::store(uint32_t address, uint32_t value, int bytes) {
    const bool isVideo = address >= videoMemoryBegin && address + bytes <= videoRomBegin;
    outcome.videoStores += isVideo;
    for (; bytes > 0; --bytes, ++address, value >>= 8) {
        if (isVideo)
            outcome.unansweredStores += !adapter.store(address, uint8_t(value));
        else if (mayStore(address))
            memory[address] = uint8_t(value);
        else
            throw Violation("stray store to " + hex(address, 5));
    }
}

bool Machine::mayStore(uint32_t address) const {
    constexpr uint32_t dataOffsetField = loadAddress + 0x09;
    const uint32_t tickStackLimit =
        linear(tickStacksSegment, tickStackEnd()) - tickStackBudgetBytes;
    return (address >= variables && address < stackTop) || address - dataOffsetField < 2 ||
           (inTick() && address - tickStackLimit < tickStackBudgetBytes);
}

// A 16-bit access reaches two ports.
uint32_t Machine::input(uint16_t port, int bytes) {
    trace((bytes == 1 ? "in " : "inw ") + hex(port));
    uint32_t value = 0;
    for (int at = 0; at < bytes; ++at)
        value |= adapter.readPort(port + at) << 8 * at;
    return value;
}

void Machine::output(uint16_t port, uint32_t value, int bytes) {
    trace((bytes == 1 ? "out " : "outw ") + hex(port) + " " + hex(value, 2 * bytes));
    for (int at = 0; at < bytes; ++at)
        adapter.writePort(port + at, uint8_t(value >> 8 * at));
}

} // namespace pc
