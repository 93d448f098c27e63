// Pictures, pixel for pixel, on every adapter.

#include <filesystem>
#include <functional>

#include "tests/files.h"
#include "tests/fixtures.h"

using namespace pc;
using testing::HasSubstr;

namespace {

// Packs the picture in memory, runs it on the given adapter and compares the whole screen, so that
// pixels outside the picture count too. A run also fails if it prints, makes stores that nothing
// answers or exits in a graphics mode.
void expectShown(const Picture& picture, Encoding encoding, const pc::Setup& setup, Size screen) {
    SCOPED_TRACE(encoding == Encoding::Raw ? "raw" : "run-length");
    const Outcome outcome = runChecked(packPicture(picture, encoding), setup);
    EXPECT_TRUE(sameScreen(outcome.screen, screenShowing(picture, screen)));
    EXPECT_EQ(outcome.unansweredStores, 0);
    EXPECT_EQ(outcome.printed, "");
    EXPECT_EQ(outcome.screenAtExit.width, 0) << "still in graphics";
}

constexpr Encoding encodings[] = {Encoding::Raw, Encoding::RunLength};

TEST(Drawing, OnTheBasicAdapters) {
    for (const Encoding encoding : encodings) {
        // The table is built anew for each encoding, so the run-length pass starts on new adapters
        // and nothing from the raw pass carries over.
        const struct {
            const char* name;
            std::shared_ptr<Adapter> adapter;
            Picture picture;
            // The size of the mode's screen, not the picture's: 723 x 441 on the CGA must show its
            // top left 640 x 200, and 101 x 50 on the Hercules must leave the rest of 720 x 348 in
            // colour 0.
            Size screen;
        } cases[] = {
            {"CGA", card<Cga>(), samplePicture(640, 200, 1), {640, 200}},
            {"CGA, cropped", card<Cga>(), samplePicture(723, 441, 1), {640, 200}},
            {"Hercules", card<Hercules>(), samplePicture(720, 348, 1), {720, 348}},
            {"Hercules, small", card<Hercules>(), samplePicture(101, 50, 1), {720, 348}},
            {"EGA, mono", card<Ega>(), samplePicture(640, 350, 1), {640, 350}},
            {"EGA, cropped", card<Ega>(), samplePicture(640, 441, 4), {640, 350}},
            {"VGA, mono", card<Vga>(), samplePicture(640, 480, 1), {640, 480}},
            {"VGA, 4 colours", card<Vga>(), samplePicture(100, 60, 2), {640, 480}},
            {"VGA, 8 colours", card<Vga>(), samplePicture(203, 60, 3), {640, 480}},
            {"VGA, 16 colours", card<Vga>(), samplePicture(640, 441, 4), {640, 480}},
            {"VGA, cropped", card<Vga>(), samplePicture(800, 600, 4), {640, 480}},
            {"VGA, one pixel", card<Vga>(), samplePicture(1, 1, 4), {640, 480}},
            {"VGA, 32 colours", card<Vga>(), samplePicture(99, 20, 5), {320, 200}},
            {"VGA, 256 colours", card<Vga>(), samplePicture(320, 200, 8), {320, 200}},
            {"VGA, 256, cropped", card<Vga>(), samplePicture(640, 480, 8), {320, 200}},
        };
        for (const auto& [name, adapter, picture, screen] : cases) {
            SCOPED_TRACE(name);
            expectShown(picture, encoding, {adapter}, screen);
        }
    }
}

struct BankedCard {
    const char* name;
    // A factory, not an adapter: the table is shared by the whole test program, and each of the
    // eight runs below needs an adapter of its own.
    std::function<std::shared_ptr<Adapter>()> make;
    std::string forcingSwitch;
};

// GoogleTest finds this by argument-dependent lookup and names the parameter with it; otherwise it
// would print the struct's raw bytes.
void PrintTo(const BankedCard& banked, std::ostream* out) {
    *out << banked.name;
}

const BankedCard bankedCards[] = {
    {"Paradise", [] { return card<Paradise>(); }, "/PAR"},
    {"Ati", [] { return card<Ati>(); }, "/ATI"},
    {"Trident", [] { return card<Trident>(); }, "/TRI"},
    {"Oak", [] { return card<Oak>(); }, "/OAK"},
    {"Tseng", [] { return card<Tseng>(); }, "/TNG"},
    {"Vesa", [] { return card<Vesa>(); }, "/VSA"},
    {"VesaWithHungryBios", [] { return vesaCard({.stackBytes = 640}); }, "/VSA"},
};

class Banked : public testing::TestWithParam<BankedCard> {};
INSTANTIATE_TEST_SUITE_P(Drawing, Banked, testing::ValuesIn(bankedCards));

TEST_P(Banked, DetectedOrForcedWithAndWithoutFade) {
    const auto& [name, make, forced] = GetParam();
    // Detection and forcing, each with and without the fade. For Paradise the forced tails are
    // /PAR and /PAR/FAD, so switches must also work with no space between them.
    for (const std::string& tail : {std::string(), forced, std::string("/FAD"), forced + "/FAD"}) {
        SCOPED_TRACE(tail);
        for (const Encoding encoding : encodings)
            expectShown(samplePicture(640, 480, 8), encoding, {make(), tail}, {640, 480});
    }
}

TEST(Drawing, ThroughEveryKindOfVesaWindow) {
    // The picture is 307,200 bytes, more than four times 64 KB, so the window has to move during a
    // run. A move of 64 KB is 64 units at a granularity of 1 KB but a single unit at 64 KB.
    for (const uint16_t granularityKb : {1, 2, 4, 8, 16, 32, 64}) {
        for (const bool hasWindowFunction : {false, true}) {
            SCOPED_TRACE(testing::Message() << granularityKb << " KB, " << hasWindowFunction);
            const auto adapter =
                vesaCard({.granularityKb = granularityKb, .hasWindowFunction = hasWindowFunction});
            expectShown(samplePicture(640, 480, 8), Encoding::Raw, {adapter}, {640, 480});
        }
    }
}

TEST(Drawing, RowsAtTheEndOfABank) {
    // With 640 bytes a line, the first bank ends 256 bytes into row 102 and the second 512 bytes
    // into row 204. There a width of 512 ends exactly on the bank's last byte, and a width of 333
    // ends 179 bytes short of it.
    const struct {
        const char* name;
        // At 1024, a bank holds exactly 64 rows and none is split; at 701, row 93 is split after
        // 343 bytes. At FFFFh, row 1 starts on the last byte of the first bank and row 2 two bytes
        // before the end of the second.
        uint16_t bytesPerScanLine;
        Size picture;
    } cases[] = {
        {"cropped", 640, {801, 600}},
        {"ending short of the bank's end", 640, {333, 480}},
        {"ending on the bank's last byte", 640, {512, 480}},
        {"only tall", 640, {3, 201}},
        {"scan lines that divide a bank", 1024, {640, 480}},
        {"odd scan lines", 701, {640, 480}},
        {"the longest scan lines", 0xFFFF, {640, 200}},
    };
    for (const auto& [name, bytesPerScanLine, size] : cases) {
        SCOPED_TRACE(name);
        for (const Encoding encoding : encodings) {
            // The expected screen stays 640 x 480 despite a yResolution of 600, so the picture of
            // 600 rows must still be cropped at 480.
            const auto adapter =
                vesaCard({.bytesPerScanLine = bytesPerScanLine, .yResolution = 600});
            expectShown(samplePicture(size.width, size.height, 8), encoding, {adapter}, {640, 480});
        }
    }
}

TEST(Drawing, TheLongestLines) {
    // The packer refuses 32,706 pixels at a byte a pixel, so this is the widest raw line. Its 18
    // rows take 588,690 bytes; a 19th would pass 600 KB.
    expectShown(samplePicture(32'705, 18, 8), Encoding::Raw, {card<Vesa>()}, {640, 480});
    expectShown(samplePicture(32'767, 18, 4), Encoding::RunLength, {card<Vga>()}, {640, 480});
}

TEST(Drawing, RunLengthCodesWrittenOut) {
    Bytes manyEmptyRuns(30'000, 0xC0);
    // C0h is a run of length zero and takes the next byte as its value. The 29,996 bytes before
    // these four make 14,998 such pairs; with an odd number, the last C0h would swallow the C4h.
    std::ranges::copy(Bytes{0xC4, 0x01, 0xC4, 0x02}, manyEmptyRuns.end() - 4);
    const struct {
        const char* name;
        // Bytes below C0h stand for themselves, and from C0h up the low six bits give the length
        // of a run of the next byte. So C3 07 is three 7s, and the pixel C0h needs C1 C0. FF 09
        // asks for 63 nines, but after one pixel only three fit in the line, and the rest are
        // dropped.
        Bytes data;
        Bytes twoLines;
    } cases[] = {
        {"literals and runs",
         {0x05, 0xC3, 0x07, 0xBF, 0xC1, 0xC0, 0xC2, 0xFF},
         {0x05, 7, 7, 7, 0xBF, 0xC0, 0xFF, 0xFF}},
        {"a run ends with its line",
         {0x01, 0xFF, 0x09, 0x02, 0xC5, 0x03},
         {1, 9, 9, 9, 2, 3, 3, 3}},
        {"empty runs",
         {0xC0, 0x09, 0xC4, 0x01, 0xC2, 0x02, 0xC0, 0xC5, 0xC0, 0x09, 0xC2, 0x03},
         {1, 1, 1, 1, 2, 2, 3, 3}},
        {"many empty runs", manyEmptyRuns, {1, 1, 1, 1, 2, 2, 2, 2}},
    };
    for (const auto& [name, data, twoLines] : cases) {
        Picture picture = samplePicture(4, 2, 8);
        picture.pixels = twoLines;
        // The data is written by hand, so a mistake shared by the encoder and the decoder cannot
        // hide here.
        const Bytes file =
            assembleFile(headerFor(picture, Encoding::RunLength), picture.palette, data);
        EXPECT_TRUE(
            sameScreen(runChecked(file, {card<Vga>()}).screen, screenShowing(picture, {320, 200})))
            << name;
    }
}

TEST(Drawing, PaddedLinesAndIgnoredFields) {
    Picture picture = samplePicture(3, 2, 8);
    picture.pixels = {1, 2, 3, 4, 5, 6};
    PictureHeader header = headerFor(picture, Encoding{7}); // anything but 2 is raw
    header.width = 2;                                       // the bytes per line decide
    // None of these values may change the screen, which must still show three columns of two rows.
    header.pictureDataOffset = 0x1234;
    header.leadingValue = header.secondValue = header.reserved[0] = header.creatorText[0] = 2;
    const Outcome outcome =
        runChecked(assembleFile(header, picture.palette, picture.pixels), {card<Vga>()});
    EXPECT_TRUE(sameScreen(outcome.screen, screenShowing(picture, {320, 200})));
}

TEST(Drawing, PlanesAreSelectedInOrderAndAllEnabledAfterEachLine) {
    // Output 3C4 02 selects the map mask, and the value sent to 3C5 enables planes 1, 2 and 4 in
    // turn; 0F then enables all four. The expected text is one unbroken substring, so no other
    // traced access may come between the mode set and the return to text.
    const std::string line = "out 3C4 02, out 3C5 01, out 3C4 02, out 3C5 02, "
                             "out 3C4 02, out 3C5 04, out 3C4 02, out 3C5 0F, ";
    EXPECT_THAT(runChecked(sampleFile(8, 2, 3), {card<Ega>()}).trace,
                HasSubstr("video 1000, " + line + line + "video 0003, "));
}

TEST(Drawing, EachShippedFileShowsItsOwnPng) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SOURCE_FOLDER "/pictures")) {
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(entry.path());
        ++pictures;
        std::string name = entry.path().stem();
        std::ranges::transform(name, name.begin(), toupper);
        const Bytes file = readFile(BUILD_FOLDER "/pictures/" + name + ".EXE");
        // A shipped file is the stub followed by raw data: 441 lines of 4 planes, each 640 / 8 =
        // 80 bytes.
        ASSERT_EQ(file.size(), std::filesystem::file_size(BUILD_FOLDER "/stub.bin") + 441 * 4 * 80);

        const Screen shown = runChecked(file, {card<Vga>()}).screen;
        EXPECT_TRUE(sameScreen(shown.topLeft({640, 441}), readPngColors(entry.path())));
    }
    // Without this count, an empty folder would pass with nothing compared.
    EXPECT_EQ(pictures, 13);
}

} // namespace
