#include "display/detect_super_vga.h"

#include <string_view>

#include "display/registers.h"
#include "display/vesa_bios.h"
#include "display/video_bios.h"

using x86::inByte;
using x86::ioDelay;
using x86::outByte;

namespace {

struct RomSignature {
    uint16_t offset;
    std::string_view text;
};

constexpr RomSignature paradiseSignature{0x7D, "VGA="};
constexpr RomSignature atiSignature{0x31, "761295520"};

// The earlier Trident is known to be nothing else, but it is not driven beyond plain VGA.
constexpr uint8_t trident8800Version = 0x02;
constexpr uint8_t trident8900Versions[] = {0x03, 0x04, 0x13, 0x23, 0x83, 0x93};

bool vesaListsMode() {
    constexpr uint16_t endOfList = 0xFFFF;
    constexpr unsigned maxEntries = 1024; // for a list that lacks its end
    constexpr unsigned lastWordOffset = 0xFFFE;

    const VesaControllerInfo* controller = vesa::queryController();
    if (!controller)
        return false;
    const x86::FarPointer list = controller->videoModePtr;
    for (unsigned entry = 0; entry < maxEntries; ++entry) {
        const unsigned distance = entry * sizeof(uint16_t);
        if (list.offset + distance > lastWordOffset)
            break;
        const auto mode = x86::peek<uint16_t>(list + distance);
        if (mode == endOfList)
            break;
        if (ModeCode{mode} == ModeCode::Vesa)
            return true;
    }
    return false;
}

bool romSignatureMatches(const RomSignature& signature) {
    uint16_t offset = signature.offset;
    for (const char expected : signature.text) {
        if (x86::peek<char>(bios::videoRom(offset++)) != expected)
            return false;
    }
    return true;
}

uint8_t readIndexedPort(IndexedRegister indexed) {
    indexed.select();
    ioDelay();
    return indexed.readSelected();
}

bool isTrident8900(uint8_t version) {
    for (const uint8_t known : trident8900Versions) {
        if (version == known)
            return true;
    }
    return false;
}

// An Oak's index port reads back with the chip's identity in the three bits above the index.
bool probeOak() {
    constexpr uint8_t firstIdentity = 2 << 5;
    constexpr uint8_t secondIdentity = 3 << 5;
    outByte(oak::extension, oak::probeIndex);
    x86::nop();
    const uint8_t answer = inByte(oak::extension);
    return answer == (firstIdentity | oak::probeIndex) ||
           answer == (secondIdentity | oak::probeIndex);
}

uint8_t inByteSlowly(Port port) {
    const uint8_t value = inByte(port);
    ioDelay();
    return value;
}

void outByteSlowly(Port port, uint8_t value) {
    outByte(port, value);
    ioDelay();
}

// Whether attribute register 16h, which a plain VGA lacks, holds a change. Each read of the status
// port makes the attribute controller take the next write for an index.
bool hasTsengAttributeRegister(Port status) {
    constexpr uint8_t index = tseng::miscellaneousAttributeIndex | vga::keepScreenOn;
    constexpr uint8_t testBit = 0x10;

    inByte(status);
    x86::inWord(vga::attributeWrite);
    ioDelay();
    outByte(vga::attributeWrite, index);
    const uint8_t original = inByteSlowly(vga::attributeRead);

    inByteSlowly(status);
    outByteSlowly(vga::attributeWrite, index);
    outByteSlowly(vga::attributeWrite, original ^ testBit);

    inByteSlowly(status);
    outByteSlowly(vga::attributeWrite, index);
    const uint8_t changed = inByteSlowly(vga::attributeRead);

    inByte(status);
    outByteSlowly(vga::attributeWrite, index);
    outByteSlowly(vga::attributeWrite, original);
    return changed != original;
}

// Whether CRTC register 33h, which came with the 4000, holds a change.
bool hasTseng4000CrtcRegister() {
    constexpr uint8_t testBits = 0x0F;
    const IndexedRegister tested{vga::activeCrtcPorts().index(), tseng::extendedStartAddressIndex};

    const uint8_t original = readIndexedPort(tested);
    ioDelay();
    tested.writeSelected(original ^ testBits);
    ioDelay();
    const uint8_t changed = tested.readSelected();
    tested.writeSelected(original);
    return (changed & testBits) != (original & testBits);
}

bool probeTseng() {
    const CrtcPorts ports = vga::activeCrtcPorts();
    tseng::unlock(ports);
    return hasTsengAttributeRegister(ports.status()) && hasTseng4000CrtcRegister();
}

} // namespace

// The probes that disturb the card least come first.
ModeCode detectSuperVga() {
    if (vesaListsMode())
        return ModeCode::Vesa;
    if (romSignatureMatches(paradiseSignature))
        return ModeCode::Paradise;
    if (romSignatureMatches(atiSignature))
        return ModeCode::Ati;

    const uint8_t tridentVersion = readIndexedPort(trident::version);
    if (tridentVersion == trident8800Version)
        return ModeCode::Vga;
    if (isTrident8900(tridentVersion))
        return ModeCode::Trident;

    if (probeOak())
        return ModeCode::Oak;
    return probeTseng() ? ModeCode::Tseng : ModeCode::Vga;
}
