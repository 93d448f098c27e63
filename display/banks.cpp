#include "display/banks.h"

#include "common/run_options.h"
#include "display/vesa_bios.h"
#include "x86/interrupt_flag.h"

Port atiExtendedPort;
uint8_t bankShift;

namespace {

// Equals no bank, so the first selection always reaches the card.
constexpr uint16_t noBank = 0xFFFF;
uint16_t currentBank = noBank;

// For a register with the bank to read in one half and the bank to write in the other.
constexpr uint8_t inBothHalves(uint8_t bank) {
    return (bank & 0x0F) * 0x11;
}

void selectParadiseBank(uint8_t bank) {
    constexpr int unitsPerBank = 16;
    paradise::lock.write(paradise::unlockKey);
    paradise::bankOffset.write(uint8_t(bank * unitsPerBank));
    x86::enableInterrupts();
}

void selectAtiBank(uint8_t bank) {
    const IndexedRegister pageSelect{atiExtendedPort, ati::pageSelectIndex};
    const x86::InterruptsOff interruptsOff;
    pageSelect.write(uint8_t((pageSelect.read() & ~ati::bankField) | bank << 1));
}

void selectTridentBank(uint8_t bank) {
    const x86::InterruptsOff interruptsOff;
    vga::graphicsMiscellaneous.write(vga::graphicsMiscellaneous.read() | vga::map64KbAtA000);
    trident::version.read(); // turns modeControl to the meaning that has the bank in it
    trident::modeControl.write(bank ^ trident::invertedBankBit);
}

void selectTsengBank(uint8_t bank) {
    tseng::unlock(colorPorts);
    x86::outByte(tseng::segmentSelect, inBothHalves(bank));
}

void selectOakBank(uint8_t bank) {
    oak::segmentSelect.write(inBothHalves(bank));
    x86::enableInterrupts();
}

void programBank(uint8_t bank) {
    switch (runOptions.forcedMode) {
    case ModeCode::Paradise:
        return selectParadiseBank(bank);
    case ModeCode::Ati:
        return selectAtiBank(bank);
    case ModeCode::Trident:
        return selectTridentBank(bank);
    case ModeCode::Tseng:
        return selectTsengBank(bank);
    case ModeCode::Oak:
        return selectOakBank(bank);
    case ModeCode::Vesa:
        return vesa::moveWindow(uint16_t(bank << bankShift));
    default:
        return;
    }
}

} // namespace

void selectBank(uint8_t bank) {
    if (bank == currentBank)
        return;
    currentBank = bank;
    programBank(bank);
}

void selectNextBank() {
    selectBank(uint8_t(currentBank + 1));
}
