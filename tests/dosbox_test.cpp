// Real picture files on a PC that is not of our making.

#include <future>

#include "tests/dosbox.h"
#include "tests/fixtures.h"

using pc::Rgb;
using pc::Screen;
using pc::Size;
using testing::HasSubstr;

namespace {

// How DOSBox draws a machine's screen.
struct Monitor {
    Size size;
    // 2 where each row of the card is drawn as two, so that 200 rows fill 400.
    int rowRepeat = 1;
    // Levels above this are drawn as this, on a scale of 0 to 63.
    int brightest = 63;
    // 3Eh drops the lowest bit, for a machine that shows five bits of each component.
    int levelMask = 0x3F;
};

constexpr Monitor hercules{.size = {720, 348}, .brightest = 42};
constexpr Monitor cga{.size = {640, 200}, .rowRepeat = 2};
constexpr Monitor ega{.size = {640, 350}};
constexpr Monitor vga{.size = {640, 480}};
constexpr Monitor smallVga{.size = {320, 200}};
constexpr Monitor fiveBitVga{.size = {640, 480}, .levelMask = 0x3E};

testing::AssertionResult comesToShow(const Dosbox& dosbox, const Picture& picture,
                                     Monitor monitor) {
    const Size window{monitor.size.width, monitor.size.height * monitor.rowRepeat};
    // Applied to both sides of the comparison. The expected screen gets the row repeat and the
    // brightness limit; the real one has them already, so it passes through with 1 and 63. The
    // level mask goes on both, so with 3Eh a level of 63 and one of 62 count as equal.
    const auto drawn = [&](const Screen& screen, int rowRepeat, int brightest) {
        const auto level = [&](int value) {
            return std::min(value, brightest) & monitor.levelMask;
        };
        return Screen::paint(window, [&](int x, int y) {
            const auto [red, green, blue] = screen.at(x, y / rowRepeat);
            return Rgb{level(red), level(green), level(blue)};
        });
    };
    const Screen expected =
        drawn(screenShowing(picture, monitor.size), monitor.rowRepeat, monitor.brightest);
    auto result = testing::AssertionFailure();
    // Each look overwrites the result, so a timeout returns the last difference found.
    eventually(
        [&] { return bool(result = sameScreen(drawn(dosbox.display.screen(), 1, 63), expected)); });
    return result;
}

struct Showing {
    const char* machine;
    Monitor monitor;
    int planes;
    Encoding encoding;
};

// GoogleTest prints the parameters with this, as in cga_640x200x2, where the last number is that
// of the colours.
void PrintTo(const Showing& showing, std::ostream* out) {
    *out << showing.machine << '_' << showing.monitor.size.width << 'x'
         << showing.monitor.size.height << 'x' << (1 << showing.planes);
}

const Showing showings[] = {
    {"hercules", hercules, 1, Encoding::Raw}, {"cga", cga, 1, Encoding::RunLength},
    {"ega", ega, 4, Encoding::RunLength},     {"vgaonly", fiveBitVga, 4, Encoding::Raw},
    {"svga_s3", vga, 4, Encoding::Raw},       {"svga_s3", smallVga, 8, Encoding::Raw},
    {"svga_s3", vga, 8, Encoding::Raw},       {"vesa_oldvbe", vga, 8, Encoding::RunLength},
    {"svga_et4000", vga, 8, Encoding::Raw},   {"svga_paradise", vga, 8, Encoding::RunLength},
};

class Machines : public testing::TestWithParam<Showing> {};
INSTANTIATE_TEST_SUITE_P(Dosbox, Machines, testing::ValuesIn(showings));

TEST_P(Machines, ShowThePictureWithoutASwitch) {
    const auto& [machine, monitor, planes, encoding] = GetParam();
    // The picture fills the monitor exactly, and the empty tail below leaves the choice of mode to
    // the viewer.
    const Picture picture = samplePicture(monitor.size.width, monitor.size.height, planes);
    const Dosbox dosbox(machine, packPicture(picture, encoding), "");
    EXPECT_TRUE(comesToShow(dosbox, picture, monitor));
}

struct Ending {
    const char* name;
    const char* machine = "svga_s3";
    const char* tail = "";
    const char* key = nullptr; // pressed once the picture is up
    int exitCode = 0;
    const char* printed = "";
    double leastSeconds = 0;
    bool endsBlack = false;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

const Ending endings[] = {
    {.name = "Key", .key = "q", .exitCode = 'q'},
    {.name = "TimedWait", .tail = "/W2", .leastSeconds = 1.8},
    {.name = "TimedWaitCutShort", .tail = "/W99 /KEY", .key = "Escape", .exitCode = 27},
    {.name = "Fade", .tail = "/FAD /DIS", .key = "space", .exitCode = ' ', .endsBlack = true},
    {.name = "Refusal",
     .machine = "cga",
     .exitCode = 2,
     .printed = "Inappropriate video card.\r\n"},
};

class Endings : public testing::TestWithParam<Ending> {};
INSTANTIATE_TEST_SUITE_P(Dosbox, Endings, testing::ValuesIn(endings));

TEST_P(Endings, ReachTheBatchFile) {
    const Ending& ending = GetParam();
    const Picture picture = samplePicture(640, 441, 4);
    const Dosbox dosbox(ending.machine, packPicture(picture, Encoding::Raw), ending.tail);
    // Without a key the run ends by itself and the picture may be gone before it is looked at.
    // With one, the key has to wait until the picture is up.
    if (ending.key) {
        ASSERT_TRUE(comesToShow(dosbox, picture, vga));
        dosbox.display.press(ending.key);
    }
    ASSERT_TRUE(eventually([&] { return dosbox.hasEnded(); }));
    EXPECT_EQ(dosbox.exitCode(), ending.exitCode);
    EXPECT_EQ(dosbox.printed(), ending.printed);
    EXPECT_GE(dosbox.runTime().count(), ending.leastSeconds);
    if (ending.endsBlack) {
        // A picture without pixels stands for the black screen. The batch file's pause keeps
        // DOSBox up for this look.
        EXPECT_TRUE(comesToShow(dosbox, {.planes = 1}, vga));
    }
}

CommandResult showWithoutDisplay(const std::string& arguments) {
    // CDPATH=. can make a shell's cd print the folder it enters, and the script must keep that out
    // of its output, whose first line is read below as a file name.
    return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY CDPATH=. scripts/show " + arguments,
                      SOURCE_FOLDER);
}

void expectScreenshotOf(const std::string& name, const CommandResult& shown) {
    ASSERT_EQ(shown.status, 0) << shown.errors;
    // The first line of output is the screenshot's path, and the picture takes up its top left 640
    // x 441 pixels.
    const Screen screenshot = readPngColors(shown.output.substr(0, shown.output.find('\n')));
    EXPECT_TRUE(sameScreen(screenshot.topLeft({640, 441}),
                           readPngColors(SOURCE_FOLDER "/pictures/" + name + ".png")));
}

TEST(ShowScript, SavesAScreenshotOrSaysWhyNot) {
    expectScreenshotOf("planet", showWithoutDisplay("planet /fad /W9"));

    const std::pair<std::string, std::string> failures[] = {
        {"build/pictures/LAKE.EXE hercules", "Inappropriate video card.\n"},
        {"nonesuch", "lake mandel"},
        {"'/W>X'", "no picture, machine or switch"},
        {"/no/pic", "no picture, machine or switch"},
        {"pictures/lake.png", "not a picture file"},
    };
    for (const auto& [arguments, text] : failures) {
        const CommandResult result = showWithoutDisplay(arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        // The message may come on either stream, so both are searched.
        EXPECT_THAT(result.output + result.errors, HasSubstr(text));
    }
}

TEST(ShowScript, TakesADeadDisplayForNone) {
    // Both variables name displays that should not exist, and timeout ends the script if it hangs
    // on them.
    const CommandResult shown = runCommand(
        "DISPLAY=:7777 WAYLAND_DISPLAY=gone timeout 120 scripts/show tiles", SOURCE_FOLDER);
    expectScreenshotOf("tiles", shown);
    EXPECT_THAT(shown.errors, HasSubstr("cannot open the display"));
    // The complaint about the display has to be the only line of errors.
    EXPECT_EQ(occurrences(shown.errors, "\n"), 1);
}

TEST(ShowScript, OpensAWindowWhereThereIsADisplay) {
    const XServer display;
    const Screen expected = readPngColors(SOURCE_FOLDER "/pictures/testcard.png");
    // The script stays up until the key press below, so it runs on another thread while this one
    // watches. The future waits for it when destroyed, and that happens before `display`, which
    // the script still uses, goes away.
    auto shown = std::async(std::launch::async, [&] {
        return runCommand(display.environment() + "timeout 120 scripts/show testcard",
                          SOURCE_FOLDER);
    });
    EXPECT_TRUE(eventually([&] {
        return bool(sameScreen(display.screen().topLeft({640, 441}), expected));
    }));
    // Sent even if the picture never came up, since get could otherwise wait for the whole
    // timeout.
    display.press("Return");
    EXPECT_EQ(shown.get().status, 0);
}

} // namespace
