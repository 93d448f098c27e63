// Palette loads and fades.

#include "tests/fixtures.h"

using namespace pc;
using testing::HasSubstr;

namespace {

// The accesses that load the first entries of the DAC with a palette made darker.
std::string dacLoad(const Palette& palette, int entries, int darkerBy) {
    // A single read of 3DA means that no retrace was in progress to wait out.
    std::string trace = "cli, in 3CC, in 3DA, sti, out 3C6 FF, ";
    for (int index = 0; index < entries; ++index) {
        trace += "out 3C8 " + hex(index) + ", ";
        const auto [red, green, blue] = palette[index];
        // The darkening stops at 0, and dividing by 4 turns eight bits into the DAC's six: 255
        // made darker by 100 is 155, stored as 38, or 26h.
        for (const int component : {red, green, blue})
            trace += "out 3C9 " + hex(std::max(component - darkerBy, 0) / 4) + ", ";
    }
    return trace;
}

TEST(Palettes, EgaRoundsToItsFourLevels) {
    Picture picture = samplePicture(8, 1, 4);
    // The values lie on both sides of each step: 33h gives 0 and 34h gives 21, 77h gives 21 and
    // 78h gives 42, BBh gives 42 and BCh gives 63.
    picture.palette = {{{0x33, 0x34, 0x78}, {0x77, 0xBB, 0xBC}, {0xBC, 0x00, 0xFF}}};
    const Outcome outcome = runChecked(packPicture(picture, Encoding::Raw), {card<Ega>()});
    EXPECT_THAT(std::vector(outcome.palette.begin(), outcome.palette.begin() + 3),
                testing::ElementsAre(Rgb{0, 21, 42}, Rgb{21, 42, 63}, Rgb{63, 0, 63}));
}

TEST(Palettes, DacLoadWaitsOutARetraceAtTheActiveStatusPort) {
    const auto adapter = card<Vga>([](Vga& vga) {
        vga.monochromeDisplay = true;
        vga.retraceReads = 2'000;
    });
    const std::string trace = runChecked(sampleFile(8, 1, 8), {adapter}).trace;
    // 2,000 reads see the retrace and one more sees its end.
    EXPECT_EQ(occurrences(trace, "in 3BA"), 2'001);
    EXPECT_THAT(trace, HasSubstr("in 3BA, sti, out 3C6 FF, "));
}

TEST(Palettes, ARetraceThatNeverEndsIsNoHang) {
    // The VGA code is forced onto a CGA; a wait without a bound would never reach the exit.
    const Outcome outcome = runChecked(sampleFile(8, 1, 8), {card<Cga>(), " /VGA /FAD"});
    EXPECT_EQ(outcome.exitCode, 'x');
}

TEST(Fades, TakeEveryStepInAndOutAroundTheWait) {
    // Entries double with each plane but stop at 256, so headers that claim 9 or 32 planes must
    // not run past the palette.
    const std::pair<int16_t, int> entriesByPlanes[] = {{2, 4},   {4, 16},  {5, 32},
                                                       {8, 256}, {9, 256}, {32, 256}};
    for (const auto& [planes, entries] : entriesByPlanes) {
        const Picture picture = samplePicture(8, 1, 8);
        PictureHeader header = headerFor(picture, Encoding::Raw);
        header.planes = planes;

        std::string expected;
        // The first load is darker by 255, which is black, and the last is the full palette. The
        // fade out runs the other way and starts by loading the full palette again.
        for (int step = 0; step < 256; ++step)
            expected += dacLoad(picture.palette, entries, 255 - step);
        // The wait between the fades saves BREAK and the 1Ch vector, hooks the tick, and then puts
        // both back.
        expected += "dos 3300, dos 3301, cli, dos 351C, sti, cli, dos 251C, sti, "
                    "cli, dos 251C, sti, dos 3301, ";
        for (int step = 0; step < 256; ++step)
            expected += dacLoad(picture.palette, entries, step);
        expected += "video 0003, dos 4C00, ";

        const Bytes file = assembleFile(header, picture.palette, picture.pixels);
        const std::string trace = runChecked(file, {card<Vga>(), " /FAD /W1"}).trace;
        EXPECT_TRUE(trace.ends_with(expected)) << planes << " planes";
    }
}

TEST(Fades, ThePictureIsDrawnInBlack) {
    // A fade of 4 entries leaves the other 12 as the mode set loaded them.
    Outcome outcome = runChecked(sampleFile(8, 1, 2), {card<Vga>(), " /FAD"});
    EXPECT_THAT(std::vector(outcome.palette.begin() + 4, outcome.palette.end()),
                testing::Each(black));

    outcome = runChecked(sampleFile(8, 1, 8), {card<Vga>(), " /FAD /DIS"});
    // A black load straight after the mode set shows that the picture is drawn unseen, before the
    // fade in.
    EXPECT_EQ(occurrences(outcome.trace, "video 0013, " + dacLoad({}, 256, 0)), 1);
    // A picture of one plane without pixels paints the whole expected screen black.
    EXPECT_TRUE(sameScreen(outcome.screenAtExit, screenShowing({.planes = 1}, {320, 200})));
}

TEST(Fades, OfFewColoursAreNotOverInAFlash) {
    // Each step of both fades reads, darkens and stores the 768 components of the whole palette.
    EXPECT_GT(runChecked(sampleFile(8, 1, 2), {card<Vga>(), " /FAD"}).instructions,
              2 * 256 * 768 * 3);
}

TEST(Fades, NeedADacAndAPalette) {
    const std::pair<std::string, int> modeAndPlanes[] = {
        {" /EGA", 4}, {" /VGA", 1}, {" /CGA", 1}, {" /HER", 1}};
    for (const auto& [mode, planes] : modeAndPlanes) {
        const Bytes file = sampleFile(64, 2, planes);
        // The same forced mode runs without and with the switch; equal traces show that the fade
        // is skipped, not merely invisible.
        const Outcome plain = runChecked(file, {card<Vga>(), mode});
        const Outcome faded = runChecked(file, {card<Vga>(), mode + " /FAD"});
        EXPECT_EQ(faded.trace, plain.trace) << mode;
        EXPECT_EQ(faded.palette, plain.palette) << mode;
    }
}

} // namespace
