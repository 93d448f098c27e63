// The packer, run as a user runs it.

#include <cstdio>
#include <map>
#include <numeric>

#include <png.h>

#include "tests/files.h"
#include "tests/fixtures.h"

namespace fs = std::filesystem;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// The defaults give an 8-bit palette image. The number of colours is the length of the palette
// chunk and has no effect on grey or true-colour images.
struct PngFormat {
    int colorType = PNG_COLOR_TYPE_PALETTE;
    int bitDepth = 8;
    int colors = 256;
    int interlace = PNG_INTERLACE_NONE;
};

constexpr PngFormat oneBitGrey{PNG_COLOR_TYPE_GRAY, 1};

// Each test gets a new folder: it writes PNGs there, runs the packer with that folder as the
// current one and reads the result back.
class Packer : public testing::Test {
protected:
    void writePng(const std::string& name, const Picture& picture, PngFormat format = {}) {
        std::FILE* file = std::fopen((folder / name).c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, {}, {}, {});
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        // Turns off libpng's own check of the indexes, so that images with pixels beyond their
        // palette can be written for the failure test.
        png_set_check_for_invalid_index(png, 0);
        png_set_IHDR(png, info, picture.width, picture.height, format.bitDepth, format.colorType,
                     format.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (format.colorType == PNG_COLOR_TYPE_PALETTE)
            png_set_PLTE(png, info, reinterpret_cast<const png_color*>(&picture.palette),
                         format.colors);

        if (picture.pixels.empty()) { // a header that promises what never comes
            png_write_info(png, info);
            png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), nullptr, 0);
        } else {
            Bytes pixels = picture.pixels;
            // A true-colour row reads three bytes a pixel while rows start only one width apart,
            // so the last row runs two widths past the pixels.
            pixels.resize(pixels.size() + 2 * picture.width); // a true-colour row is longer
            std::vector<png_bytep> rows;
            for (int y = 0; y < picture.height; ++y)
                rows.push_back(&pixels[y * picture.width]);
            png_set_rows(png, info, rows.data());
            // The pixels are held one to a byte; this packs them to 1, 2 or 4 bits where the
            // format asks for that.
            png_write_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
        }
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }

    // `before` goes in front of the command.
    CommandResult pack(const std::string& arguments, const std::string& before = "") {
        return runCommand(before + "'" BUILD_FOLDER "/selfpic-pack' " + arguments, folder.path);
    }

    Bytes packed(const std::string& options = "") {
        const CommandResult result = pack(options + " in.png OUT.EXE");
        // Throwing ends the test with the packer's own message, before a missing output could be
        // read as an empty file.
        if (result.status != 0)
            throw std::runtime_error(result.errors);
        return readFile(folder / "OUT.EXE");
    }

    TemporaryFolder folder;
};

// Both ends go through at(), so a slice that runs past the file throws instead of reading outside
// it.
Bytes slice(const Bytes& file, size_t offset, size_t count) {
    return {&file.at(offset), &file.at(offset + count - 1) + 1};
}

int wordAt(const Bytes& file, size_t offset) {
    return file.at(offset) | file.at(offset + 1) << 8;
}

// A picture whose run-length file has exactly this size. It has no runs, so a pixel takes one
// byte, or two from C0h up.
Picture pictureFilling(size_t fileBytes) {
    const int dataBytes = int(fileBytes - assembleFile({}, {}, {}).size());
    // The whole thousands become rows, and the remainder is made up by pixels that cost two bytes.
    // For 5,300 bytes of data, that is 5 rows of 1000 with the first 300 pixels from C0h up.
    Picture picture{1000, dataBytes / 1000, 8};
    // Counting modulo 32 keeps neighbours different, so no run forms, and uses more than 16
    // colours, so the picture stays at a byte a pixel.
    for (int at = 0; at < picture.width * picture.height; ++at)
        picture.pixels.push_back((at < dataBytes % 1000 ? 0xC0 : 0) + at % 32);
    return picture;
}

TEST_F(Packer, LaysTheFileOut) {
    const Picture picture{
        9, 1, 2, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {1, 0, 2, 0, 0, 0, 0, 1, 2}};
    writePng("in.png", picture, {.colors = 3});
    const Bytes file = packed();

    // Nine pixels need two bytes in each plane. Bit 0 is set in pixels 0 and 7, giving 81 00; bit
    // 1 is set in pixels 2 and 8, giving 20 80.
    const Bytes data = {0x81, 0x00, 0x20, 0x80};
    const int size = int(file.size());
    // The 512 bytes of stack lie in the file itself, between the program and the picture data.
    const int stack = size - 4 - 512;
    std::vector<int> mzHeader;
    for (int offset = 0; offset < 64; offset += 2)
        mzHeader.push_back(wordAt(file, offset));
    // In order: the signature, bytes in the last page, pages, no relocations, a header of 4
    // paragraphs, least and most extra memory, then SS and SP. SS counts paragraphs from the end
    // of the 64-byte header, so the stack must start at a multiple of 16.
    std::vector<int> expected = {
        0x5A4D, size % 512, (size + 511) / 512, 0, 4, 0, 0xFFFF, (stack - 64) / 16, 512, 0, 0,
        0,      64};
    expected.resize(32);
    EXPECT_EQ(mzHeader, expected);
    EXPECT_EQ(stack % 16, 0);

    // E9h starts a near jump of three bytes, so the picture header follows at 43h. The palette's
    // 768 bytes run from 76h to 376h.
    EXPECT_EQ(file[0x40], 0xE9);
    EXPECT_EQ(slice(file, 0x43, 26), (Bytes{0xCE, 0xA7, 0x01, 0, 5, 0, 0x5F, 0x29, 9, 0, 1, 0, 2,
                                            0,    2,    0,    1, 0, 0, 0,    0,    0, 0, 0, 0, 0}));
    EXPECT_THAT(slice(file, 0x5D, 25), ElementsAreArray("LanternflySuite 7.0\0\0\0\0\0"));
    EXPECT_EQ(slice(file, 0x76, 12), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}));
    EXPECT_EQ(slice(file, stack, 512), Bytes(512));
    EXPECT_EQ(slice(file, size - 4, 4), data);

    // From the end of the palette to the stack, the file must match one made from another picture:
    // the program does not vary with what it shows.
    const Bytes shipped = readFile(BUILD_FOLDER "/pictures/TESTCARD.EXE");
    EXPECT_EQ(slice(file, 0x376, stack - 0x376), slice(shipped, 0x376, stack - 0x376));
}

TEST_F(Packer, FillsTheLastPageOfTheLargestFile) {
    writePng("in.png", pictureFilling(600 * 1024));
    const Bytes file = packed("--rle");
    EXPECT_EQ(file.size(), 614'400u);
    // The size is exactly 1200 pages of 512 bytes, and a full last page is written as 0, not 512.
    EXPECT_EQ(wordAt(file, 0x02), 0);
    EXPECT_EQ(wordAt(file, 0x04), 1200);
}

TEST_F(Packer, EncodesRuns) {
    Picture picture{70, 2, 8, {}, Bytes(140, 0x09)};
    // The first line has the colours that keep it at a byte a pixel.
    std::iota(picture.pixels.begin(), picture.pixels.begin() + 70, 0);
    std::ranges::copy(Bytes{0x05, 0xC0, 0x07, 0x07, 0xBF}, picture.pixels.begin() + 70);
    writePng("in.png", picture);
    const Bytes file = packed("--rle");
    EXPECT_EQ(wordAt(file, 0x53), 2);
    // The first byte is the last pixel of line one. In line two, C0h needs a run of one, BFh
    // stands alone, and the 65 nines split into 63 and 2, as six bits hold no more.
    EXPECT_EQ(slice(file, file.size() - 11, 11),
              (Bytes{69, 0x05, 0xC1, 0xC0, 0xC2, 0x07, 0xBF, 0xFF, 0x09, 0xC2, 0x09}));
}

TEST_F(Packer, TakesThePlanesFromTheNumberOfColors) {
    constexpr int palette = PNG_COLOR_TYPE_PALETTE;
    // Up to 4 colours take 2 planes, up to 8 take 3, up to 16 take 4, and more take 8. A palette
    // of two colours still takes 2, since a single plane is shown in black and white.
    const std::pair<PngFormat, int> cases[] = {
        {oneBitGrey, 1},       {{palette, 1, 2}, 2},   {{palette, 2, 4}, 2},
        {{palette, 4, 5}, 3},  {{palette, 8, 8}, 3},   {{palette, 4, 9}, 4},
        {{palette, 8, 17}, 8}, {{palette, 8, 256}, 8}, {{palette, 4, 16, PNG_INTERLACE_ADAM7}, 4},
    };
    for (const auto& [format, planes] : cases) {
        SCOPED_TRACE(format.colors);
        Picture picture = samplePicture(37, 21, planes);
        for (uint8_t& pixel : picture.pixels)
            pixel %= format.colors;
        // Puts each colour into the picture at least once, so that the packer finds none to leave
        // out. The minimum is for the grey case, whose 256 colours do not fit its one plane.
        std::iota(&picture.pixels[0], &picture.pixels[std::min(format.colors, 1 << planes)], 0);
        writePng("in.png", picture, format);

        const Bytes file = packed();
        EXPECT_EQ(wordAt(file, 0x51), planes);
        const pc::Screen shown = runChecked(file, {card<pc::Vga>()}).screen;
        EXPECT_TRUE(sameScreen(shown.topLeft({37, 21}), screenShowing(picture, {37, 21})));
    }
}

TEST_F(Packer, LeavesOutUnusedColorsWhereThatSavesPlanes) {
    // The first case uses 16 of 17 colours, which brings 8 planes down to 4. The fourth uses 5 of
    // 8, which still needs 3 planes, so its palette stays whole, unused entries included.
    const struct {
        int colors;
        Bytes pixels;
        int planes;
        Bytes keptEntries; // the PNG's, as the file's palette starts
    } cases[] = {
        {17,
         {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 2, 1, 0},
         4,
         {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {256, {255, 7, 200, 7, 31, 100}, 3, {7, 31, 100, 200, 255}},
        {16, {9, 3}, 2, {3, 9}},
        {8, {7, 1, 2, 4, 5}, 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {256, Bytes(32'767, 40), 2, {40}}, // too wide for a byte a pixel
    };
    for (const auto& [colors, pixels, planes, keptEntries] : cases) {
        SCOPED_TRACE(testing::PrintToString(keptEntries));
        // The expected screen uses the PNG's own numbering, so the packer must renumber pixels and
        // palette entries together.
        const Picture picture{int(pixels.size()), 1, 8, samplePicture(1, 1, 8).palette, pixels};
        writePng("in.png", picture, {.colors = colors});

        Bytes palette;
        for (const uint8_t entry : keptEntries) {
            const auto [red, green, blue] = picture.palette[entry];
            palette.insert(palette.end(), {red, green, blue});
        }
        palette.resize(768);
        const Bytes file = packed();
        EXPECT_EQ(wordAt(file, 0x51), planes);
        EXPECT_EQ(slice(file, 0x76, 768), palette);
        const pc::Size size{std::min(picture.width, 640), 1};
        EXPECT_TRUE(sameScreen(runChecked(file, {card<pc::Vga>()}).screen.topLeft(size),
                               screenShowing(picture, size)));
    }
}

TEST_F(Packer, FailsInOneLineAndLeavesTheOutputAlone) {
    const Picture small = samplePicture(40, 40, 8);
    writePng("good.png", small);
    writePng("rgb.png", small, {PNG_COLOR_TYPE_RGB});
    writePng("grey.png", small, {PNG_COLOR_TYPE_GRAY});
    writePng("index.png", small, {.colors = 20});
    // Index 20 is the first one past a palette of 20 colours.
    writePng("past.png", {2, 1, 8, {}, {0, 20}}, {.colors = 20});
    // A billion pixels are announced and none follow: the size must be refused from the header,
    // before the missing data is noticed.
    writePng("hollow.png", {32'000, 32'000, 8});
    writePng("over.png", pictureFilling(600 * 1024 + 1));
    writePng("wider.png", samplePicture(32'768, 1, 1), oneBitGrey);
    writePng("huge.png", samplePicture(1024, 768, 8));
    writePng("wide.png", samplePicture(32'706, 1, 8));
    writePng("tall.png", samplePicture(1, 32'768, 1), oneBitGrey);
    Picture stripes{20'000, 1, 8, {}, {}};
    // Each of these pixels takes two bytes when encoded, so the line needs 40,000 bytes although
    // its width is within the limit.
    for (int x = 0; x < stripes.width; ++x)
        stripes.pixels.push_back(0xC0 + x % 32);
    writePng("stripes.png", stripes);
    writeFile(folder / "cut.png", slice(readFile(folder / "good.png"), 0, 900));
    writeFile(folder / "text.png", "not a picture at all");
    fs::create_directory(folder / "FOLDER");

    const struct {
        std::string arguments;
        std::string complaint;
        // Shell text put in front of the command. With XFSZ ignored, a write beyond the ulimit
        // fails with an error that can be reported, where the signal would end the process.
        std::string before = "";
    } cases[] = {
        {"missing.png OUT.EXE", "missing.png: No such file"},
        {"text.png OUT.EXE", "not a PNG"},
        {"cut.png OUT.EXE", "damaged"},
        {"index.png OUT.EXE", "not in the palette"},
        {"past.png OUT.EXE", "not in the palette"},
        {"rgb.png OUT.EXE", "true-colour"},
        {"grey.png OUT.EXE", "greyscale"},
        {"huge.png OUT.EXE", "too large for DOS"},
        {"--rle over.png OUT.EXE", "too large for DOS"},
        {"hollow.png OUT.EXE", "too large for DOS"},
        {"wider.png OUT.EXE", "the limit is 32767"},
        {"wide.png OUT.EXE", "the limit is 32705"},
        {"--rle stripes.png OUT.EXE", "the limit is 32760"},
        {"tall.png OUT.EXE", "the limit is 32767"},
        {"good.png nowhere/OUT.EXE", "nowhere/OUT.EXE: No such file"},
        {"good.png ./good.png", "overwrite the input"},
        {"good.png rgb.png", "must not end in .png"},
        {"good.png NEW.PnG", "must not end in .png"},
        {"good.png OUT.EXE", "OUT.EXE: File too large", "trap '' XFSZ && ulimit -f 20 && "},
        {"good.png FOLDER", "not a regular file"},
        {"--fast good.png OUT.EXE", "unknown option"},
        {"OUT.EXE", "usage"},
    };
    writeFile(folder / "OUT.EXE", "as it was");
    // Comparing names and sizes before and after also catches partial or temporary files left
    // behind by a failure.
    const auto listing = [&] {
        std::map<fs::path, uintmax_t> sizes;
        for (const auto& entry : fs::directory_iterator(folder.path))
            sizes[entry.path()] = entry.is_regular_file() ? entry.file_size() : 0;
        return sizes;
    };
    const auto files = listing();
    for (const auto& [arguments, complaint, before] : cases) {
        SCOPED_TRACE(arguments);
        const CommandResult result = pack(arguments, before);
        EXPECT_NE(result.status, 0);
        EXPECT_THAT(result.errors, HasSubstr(complaint));
        // Exactly one newline means a message of one line.
        EXPECT_EQ(occurrences(result.errors, "\n"), 1);
        EXPECT_EQ(readText(folder / "OUT.EXE"), "as it was");
        EXPECT_EQ(listing(), files);
    }
}

TEST_F(Packer, HasHelp) {
    const CommandResult result = pack("--help");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr("--rle"));
}

} // namespace
