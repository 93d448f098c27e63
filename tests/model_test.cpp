// The other tests lean on the modelled PC's strictness, so here it meets programs that misbehave.

#include "tests/fixtures.h"

using namespace pc;

namespace {

TEST(ModelledPc, CatchesEachKindOfViolation) {
    const Bytes exit = {0xB4, 0x4C, 0xCD, 0x21};
    const std::pair<Bytes, std::string> cases[] = {
        {{0xA1, 0xFF, 0xFF}, "processor fault"},                       // mov ax, [FFFFh]
        {{0x67, 0x8A, 0x03}, "processor fault"},                       // mov al, [ebx]
        {{0x2E, 0xA2, 0x00, 0x04}, "stray store"},                     // mov [cs:400h], al
        {{0xB4, 0x3D, 0xCD, 0x21}, "unknown service"},                 // open a file
        {{0xEB, 0xFE}, "no end in sight"},                             // jmp $
        {{0xFA}, "interrupts off"},                                    // cli
        {{0xB8, 0x1C, 0x25, 0xCD, 0x21}, "not restored"},              // set vector 1Ch
        {{0xB8, 0x01, 0x33, 0xB2, 0x01, 0xCD, 0x21}, "BREAK changed"}, // turn it on
        {{0xB8, 0x06, 0x00, 0xCD, 0x10,                                // set mode 6
          0x68, 0x00, 0xB8, 0x1F, 0xA2, 0x40, 0x1F},                   // mov [B800h:8000], al
         "outside the screen's rows"},
        {{0x0E, 0x1F, 0xBA, 0x0C, 0x00, 0xB8, 0x1C, 0x25, 0xCD, 0x21, // hook the tick
          0xEB, 0xFE,                                                 // jmp $
          0x66, 0x50, 0x66, 0x50, 0x66, 0x50},                        // at the tick, push 12 bytes
         "stray store"},
        {{0x0E, 0x17, 0xBC, 0x00, 0x04}, "no room on the stack"}, // put the stack in the code
    };
    for (const auto& [code, violation] : cases) {
        Bytes file = sampleFile(8, 1, 1);
        const auto entry = file.begin() + 0x40;
        std::ranges::copy(exit, std::ranges::copy(code, entry).out);
        const Outcome outcome = run(
            file, {.adapter = card<Cga>(), .instructionsPerTick = 100, .instructionLimit = 1000});
        EXPECT_THAT(outcome.violation, testing::HasSubstr(violation));
    }
}

} // namespace
