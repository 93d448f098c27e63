// The command line, the waits, the messages and the exit codes.

#include "tests/fixtures.h"

using namespace pc;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string version = "selfpic viewer stub version 1.5\r\n\r\n\r\n";
// Expected before the version when the user asks with ?, and after the message that no graphics
// card was found.
const std::string help = "       Command line display overrides:\r\n"
                         "       /CGA - CGA card\r\n"
                         "       /EGA - EGA card\r\n"
                         "       /VGA - VGA and super VGA cards\r\n"
                         "       /HER - Hercules monochrome card\r\n"
                         "       /PAR - Paradise super VGA 640 by 480 - 512K or better\r\n"
                         "       /OAK - Oak Technologies super VGA 640 by 480 - 512K or better\r\n"
                         "       /ATI - ATI super VGA 640 by 480 - 512K or better\r\n"
                         "       /TRI - Trident 8900 super VGA 640 by 480 - 512K or better\r\n"
                         "       /TNG - Tseng Labs 4000 super VGA 640 by 480 - 512K or better\r\n"
                         "       /VSA - VESA 640 by 480 - 512K or better\r\n"
                         "       /VER - Displays version information\r\n"
                         "       /DIS - Disables return to text mode\r\n"
                         "       /Wnn - Wait nn seconds (00-99) and then exit\r\n"
                         "       /KEY - Allows /Wnn switch to be interrupted by a keypress\r\n"
                         "       /FAD - Fade in and out (VGA only)\r\n";

// Whichever of ? and /VER comes first decides: "/CGA /VER ?" gives the version without the help. A
// ? counts even inside a word, as in "x?". The tail with 122 spaces is 126 characters long, the
// most that DOS can pass.
TEST(Switches, HelpAndVersionEndTheRun) {
    const std::pair<std::string, std::string> cases[] = {
        {" ?", help + version},      {" x? /VER", help + version},
        {" /FAD ?", help + version}, {" /ver", version},
        {" /CGA /VER ?", version},   {std::string(122, ' ') + "/VER", version},
    };
    for (const auto& [tail, text] : cases) {
        SCOPED_TRACE(tail);
        expectEndsWithMessage(runChecked(sampleFile(8, 1, 4), {card<Vga>(), tail}), text, 0);
    }
}

// The last adapter switch wins, so "/VGA /PAR" ends in 5Fh and "/PAR /VGA" in 13h. Case does not
// matter, switches need no space between them, and letters after the third are ignored. With 4
// planes or fewer, /PAR and /VSA settle for the plain VGA's mode 12h.
TEST(Switches, ChooseTheMode) {
    const struct {
        const char* tail;
        int planes;
        const char* biosMode;
    } cases[] = {
        {" /CGA", 1, "06"},      {" /cGa", 1, "06"},      {" /EGA", 4, "10"},
        {" /EGA /VGA", 4, "12"}, {" /VGA/EGAx", 4, "10"}, {" /xyz   /ega", 4, "10"},
        {" /VGA /PAR", 8, "5F"}, {" /PAR /VGA", 8, "13"}, {" /TNG", 5, "2E"},
        {" /OAK", 8, "53"},      {" /ATI", 8, "62"},      {" /TRI", 8, "5D"},
        {" /PAR", 4, "12"},      {" /VSA", 1, "12"},
    };
    for (const auto& [tail, planes, biosMode] : cases) {
        // No adapter would be found here, so the switch alone can have chosen.
        const Outcome outcome = runChecked(sampleFile(8, 1, planes), {card<Mda>(), tail});
        // The mode set must follow the DOS call directly in the trace, which shows that no video
        // call went looking for a card in between.
        EXPECT_THAT(outcome.trace, HasSubstr(std::string("dos 6200, video 00") + biosMode)) << tail;
    }
}

TEST(Switches, WhatIsNoSwitchChangesNothing) {
    const Bytes file = sampleFile(8, 1, 4);
    const std::string plainRun = runChecked(file, {card<Vga>()}).trace;
    // A switch is a slash and the three characters after it, so in "/x /VER" the first one
    // swallows the slash of the second. The bytes D6h C5h D2h are VER with the top bit set and
    // must not match. A colon and a slash are the characters next to the digits 9 and 0, so they
    // test both ends of the digit check. /KEY means nothing without a wait.
    for (const char* tail : {" ver ega", " -VER", " /?", " /x /VER", " /VE", " /\xD6\xC5\xD2",
                             " /W", " /Wx5", " /W:", " /W/5", " /KEY"})
        EXPECT_EQ(runChecked(file, {card<Vga>(), tail}).trace, plainRun) << tail;
}

// Without /DIS a run sets text mode 3 before it exits, and a text screen has no pixels to compare.
// The switch has to hold both after a timed wait and after a wait for a key.
TEST(Switches, DisLeavesThePictureUp) {
    const Picture picture = samplePicture(64, 8, 1);
    const Bytes file = packPicture(picture, Encoding::Raw);
    EXPECT_TRUE(sameScreen(runChecked(file, {card<Vga>(), " /DIS /W0"}).screenAtExit,
                           screenShowing(picture, {640, 480})));
    EXPECT_TRUE(sameScreen(runChecked(file, {card<Hercules>(), " /DIS"}).screenAtExit,
                           screenShowing(picture, {720, 348})));
}

TEST(Wait, ForAKeyGivesItsCode) {
    // The code must come through unchanged across the whole byte: 00h is still a key, and E1h must
    // not lose its top bit.
    for (const uint8_t key : {0x00, 0x1B, 0x61, 0xE1}) {
        const Outcome outcome =
            runChecked(sampleFile(8, 1, 4), {.adapter = card<Vga>(), .key = key});
        EXPECT_EQ(outcome.exitCode, key);
        EXPECT_TRUE(outcome.keyTaken);
    }
}

// A second is 18 ticks, so /W99 lasts 1782. At most two digits count: /W123 waits 12 seconds, or
// 216 ticks, and /W9x waits 9. A later /W with a number replaces an earlier one, but a bare /W
// does not.
TEST(Wait, Timed) {
    // No key arrives before the countdown is over.
    constexpr int never = INT_MAX;
    const struct {
        const char* tail;
        uint8_t key;
        // A key ends the wait only with /KEY, and is noticed at the next tick: one that comes
        // after 36 ticks ends it at 37.
        int keyAfterTicks;
        int ticks;
        int exitCode;
    } cases[] = {
        {" /W0", 'k', 0, 0, 0},          {" /W00/KEY", 'k', 0, 0, 0},
        {" /W1", 'k', never, 18, 0},     {" /w05", 'k', never, 90, 0},
        {" /W99", 'k', never, 1782, 0},  {" /W123", 'k', never, 216, 0},
        {" /W9x", 'k', never, 162, 0},   {" /W10 /W2", 'k', never, 36, 0},
        {" /W2 /W", 'k', never, 36, 0},  {" /W5 /KEY", 'k', never, 90, 0},
        {" /W5 /KEY", 'k', 36, 37, 'k'}, {" /KEY/W5", 'k', 0, 1, 'k'},
        {" /W05/KEY", 0, 10, 11, 0},     {" /W5", 'k', 0, 90, 0},
        {" /W5/KEY", 'k', 0, 90, 0}, // the first token takes the second's "/"
    };
    for (const auto& [tail, key, keyAfterTicks, ticks, exitCode] : cases) {
        SCOPED_TRACE(tail);
        const Outcome outcome =
            runChecked(sampleFile(8, 1, 4), {card<Vga>(), tail, key, keyAfterTicks});
        EXPECT_EQ(outcome.ticksHooked, ticks);
        EXPECT_EQ(outcome.exitCode, exitCode);
        // Even the key that cuts a wait short is not taken, though its code becomes the exit code.
        // Only the untimed wait takes its key.
        EXPECT_FALSE(outcome.keyTaken);
    }
}

// DOS may end a program at any call when break checking is on, which here would leave the timer
// interrupt pointing into freed memory and the screen in graphics mode. So Ctrl+C must wait until
// the vector and the text mode are back, and only then end the run, if the user had break checking
// on.
TEST(Wait, LeavesCtrlCToTheExit) {
    // A negative count puts the key before the wait begins.
    constexpr int whileDrawing = -1;
    const struct {
        std::string tail;
        bool breakOn;
        int keyAfterTicks;
        int ticks;
    } cases[] = {
        {" /W2", true, 5, 36},
        {" /W2 /KEY", true, 5, 6},
        {" /W2", true, whileDrawing, 36},
        {" /W2", false, 5, 36},
    };
    for (const auto& [tail, breakOn, keyAfterTicks, ticks] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple{tail, breakOn, keyAfterTicks}));
        const Outcome outcome =
            runChecked(sampleFile(8, 1, 4), {card<Vga>(), tail, ctrlC, keyAfterTicks, breakOn});
        EXPECT_EQ(outcome.ticksHooked, ticks);
        // The exit code is left out because it differs: with /KEY the run ends on the key's own
        // code.
        EXPECT_THAT(outcome.trace, HasSubstr("video 0003, dos 4C"));
        EXPECT_EQ(outcome.endedByCtrlC, breakOn);
    }
}

// A tick after every instruction is the hardest case for the handler. One second is 18 ticks, and
// the extra ones fall between hooking the interrupt and starting the count, or between its end and
// unhooking. A counter that wrapped below zero would run on far past 100.
TEST(Wait, TicksMayComeBetweenAnyTwoInstructions) {
    const Outcome outcome =
        runChecked(sampleFile(8, 1, 4),
                   {.adapter = card<Vga>(), .tail = " /W1 /KEY", .instructionsPerTick = 1});
    // Those before and after the countdown must not wrap it round.
    EXPECT_THAT(outcome.ticksHooked, testing::AllOf(testing::Gt(18), testing::Lt(100)));
    // Proves that ticks did arrive while the handler was still busy with an earlier one; without
    // that the test would show little.
    EXPECT_GT(outcome.ticksNested, 0);
    // The order matters: break checking is saved and switched off before the vector is hooked, and
    // restored only after it is put back. Each vector call has interrupts off, so no tick can fall
    // in the middle of a change.
    EXPECT_THAT(outcome.trace, EndsWith("dos 3300, dos 3301, "
                                        "cli, dos 351C, sti, cli, dos 251C, sti, "
                                        "cli, dos 251C, sti, dos 3301, video 0003, dos 4C00, "));
}

TEST(Refusal, OfACardWithoutGraphics) {
    // Exit code 1 is for having no graphics card at all, and only this refusal adds the list of
    // switches, since one of them can override the detection.
    expectEndsWithMessage(runChecked(sampleFile(8, 1, 1), {card<Mda>()}),
                          "No graphics card available\r\n" + help, 1);
}

// Covers cards with too few colours, switches that force such a card, and VESA answers that rule
// the mode out. 639 bytes and 479 rows each miss the need by one, and a granularity of 0 would
// otherwise be a divisor.
TEST(Refusal, OfAModeThatCannotShowThePicture) {
    const struct {
        const char* name;
        pc::Setup setup;
        int planes;
    } cases[] = {
        {"colour on CGA", {card<Cga>()}, 2},
        {"colour on Hercules", {card<Hercules>()}, 4},
        {"256 colours on CGA", {card<Cga>()}, 8},
        {"256 colours on Hercules", {card<Hercules>()}, 8},
        {"32 colours on EGA", {card<Ega>()}, 5},
        {"forced CGA", {card<Vga>(), " /CGA"}, 4},
        {"forced Hercules", {card<Vga>(), " /HER"}, 4},
        {"forced EGA", {card<Vga>(), " /EGA"}, 8},
        {"no VESA BIOS", {card<Vga>(), " /VSA"}, 8},
        {"4F00h fails", {vesaCard({.failingFunction = 0x4F00}), " /VSA"}, 8},
        {"4F01h fails", {vesaCard({.failingFunction = 0x4F01})}, 8},
        {"4F02h fails", {vesaCard({.failingFunction = 0x4F02})}, 8},
        {"no granularity", {vesaCard({.granularityKb = 0})}, 8},
        {"short scan lines", {vesaCard({.bytesPerScanLine = 639})}, 8},
        {"too few rows", {vesaCard({.yResolution = 479})}, 8},
    };
    for (const auto& [name, setup, planes] : cases) {
        SCOPED_TRACE(name);
        const Outcome outcome = runChecked(sampleFile(640, 2, planes), setup);
        expectEndsWithMessage(outcome, "Inappropriate video card.\r\n", 2);
        // 3C9h is the DAC's data port. The refusal must come before any colour is loaded, or the
        // user's text screen would be left in the wrong colours.
        EXPECT_THAT(outcome.trace, Not(HasSubstr("out 3C9"))) << "the colours were changed";
    }
}

// The 286 is the last processor that must be refused. Exit code 4 keeps this apart from the
// refusals over the card, which give 1 and 2.
TEST(Refusal, OfAProcessorBeforeThe386) {
    for (const Processor processor : {Processor::I8086, Processor::I286}) {
        expectEndsWithMessage(
            runChecked(sampleFile(8, 1, 4), {.adapter = card<Vga>(), .processor = processor}),
            "This picture needs a 386 or later processor.\r\n", 4);
    }
}

} // namespace
