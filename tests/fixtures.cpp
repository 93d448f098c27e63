/*
 * Makes sample pictures, paints the screens they should give and judges runs on the modelled PC.
 * The expected screen is painted from the picture itself and not from the packed file, so it does
 * not depend on the packer or the program under test.
 */
#include "tests/fixtures.h"

#include <random>

Picture samplePicture(int width, int height, int planes) {
    Picture picture{width, height, planes, {}, {}};
    for (int index = 0; index < 256; ++index) {
        const auto level = [](int value) { return uint8_t(value % 4 * 0x55); };
        // Entry 0 comes out as 55h, 0, 0 and not black, so a background left black by mistake
        // shows up as a difference.
        picture.palette[index] =
            index < 16 ? Color{level(index + 1), level(index / 4), level(index + index / 4)}
                       : Color{uint8_t(index), uint8_t(index * 67), uint8_t(255 - index)};
    }

    std::mt19937 random(width * height + planes);
    const size_t count = size_t(width) * height;
    while (picture.pixels.size() < count) {
        // About one draw in 64 makes a run of 0 to 699 pixels, long enough to pass the 63 that one
        // code can hold. A length of 0 inserts nothing and the loop goes on; an overshoot is
        // trimmed below.
        const size_t length = random() % 64 == 0 ? random() % 700 : 1;
        picture.pixels.insert(picture.pixels.end(), length, uint8_t(random() % (1 << planes)));
    }
    picture.pixels.resize(count);
    return picture;
}

Bytes sampleFile(int width, int height, int planes) {
    return packPicture(samplePicture(width, height, planes), Encoding::Raw);
}

pc::Screen screenShowing(const Picture& picture, pc::Size size) {
    return pc::Screen::paint(size, [&](int x, int y) {
        const bool inside = x < picture.width && y < picture.height;
        const int index = inside ? picture.pixels[y * picture.width + x] : 0;
        // One plane is shown in black and white whatever the palette holds.
        if (picture.planes == 1)
            return index ? pc::white : pc::black;
        const auto [red, green, blue] = picture.palette[index];
        return pc::Rgb::fromEightBits(red, green, blue);
    });
}

testing::AssertionResult sameScreen(const pc::Screen& actual, const pc::Screen& expected) {
    // The sizes are compared first, so that the loops read both screens within their bounds.
    if (actual.width != expected.width || actual.height != expected.height)
        return testing::AssertionFailure()
               << "the screen is " << actual.width << " x " << actual.height << ", not "
               << expected.width << " x " << expected.height;
    const auto text = [](pc::Rgb color) {
        return testing::PrintToString(std::tuple{color.red, color.green, color.blue});
    };
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (actual.at(x, y) != expected.at(x, y))
                return testing::AssertionFailure()
                       << "pixel " << x << ", " << y << " is " << text(actual.at(x, y)) << ", not "
                       << text(expected.at(x, y));
        }
    }
    return testing::AssertionSuccess();
}

pc::Outcome runChecked(const Bytes& file, const pc::Setup& setup) {
    pc::Outcome outcome = pc::run(file, setup);
    // These do not stop the test: the caller still gets the outcome to examine.
    EXPECT_EQ(outcome.violation, "");
    EXPECT_LE(outcome.stackBytes, stackBudgetBytes);
    return outcome;
}

void expectEndsWithMessage(const pc::Outcome& outcome, const std::string& text, int exitCode) {
    EXPECT_EQ(outcome.printed, text);
    EXPECT_EQ(outcome.exitCode, exitCode);
    EXPECT_EQ(outcome.videoStores, 0);
    EXPECT_EQ(outcome.screenAtExit.width, 0) << "in a graphics mode";
    EXPECT_EQ(occurrences(outcome.trace, "video 00"), 0) << "a mode was set";
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes after the match, so overlapping matches count once; the part must not be
    // empty.
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
