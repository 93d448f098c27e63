/*
 * Reads a PNG through libpng into one palette index per pixel, and then closes up the palette if
 * that saves planes. The header and palette come first, so that a picture of impossible size is
 * refused before its pixels take up memory. Calls that read from the file go through guarded,
 * which turns libpng's long jumps into exceptions. The reader borrows the open file from readPng,
 * which closes it after the reader is gone.
 */
#include "tools/pack/read_png.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <png.h>

#include "tools/pack/picture_file.h"

namespace {

int planesFor(std::ptrdiff_t colors) {
    // Steps of 2, 3, 4 and 8 planes: 5 colours give 3, and 17 give 8.
    return colors <= 4 ? 2 : colors <= 8 ? 3 : colors <= 16 ? 4 : 8;
}

// Paint programs pad their palettes, and a picture of fewer planes shows on more adapters. Where
// there is no plane to save, the indices stay as they are.
void dropUnusedColors(Picture& picture) {
    std::array<bool, paletteEntries> used{};
    for (const uint8_t pixel : picture.pixels)
        used[pixel] = true;
    const int planes = planesFor(std::ranges::count(used, true));
    if (planes >= picture.planes)
        return;

    Palette palette{};
    std::array<uint8_t, paletteEntries> newIndex{};
    // The colours kept stay in order and move down: if only 0, 3 and 9 are used, they become 0, 1
    // and 2.
    for (int index = 0, kept = 0; index < paletteEntries; ++index) {
        if (used[index]) {
            palette[kept] = picture.palette[index];
            newIndex[index] = uint8_t(kept++);
        }
    }
    for (uint8_t& pixel : picture.pixels)
        pixel = newIndex[pixel];
    picture.palette = palette;
    picture.planes = planes;
}

class PngReader {
public:
    explicit PngReader(std::FILE* file) { png_init_io(png, file); }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;

    Picture read() {
        guarded([&] { png_read_info(png, info); });
        Picture picture;
        picture.width = int(png_get_image_width(png, info));
        picture.height = int(png_get_image_height(png, info));
        const int colors = readColors(picture);
        // Only the pixels tell how many planes it takes, so this allows for the fewest.
        checkDimensions({.width = picture.width, .height = picture.height, .planes = 1});
        readPixels(picture);
        // This must precede dropUnusedColors, which would give a stray index a place in the
        // palette. With 10 colours, an 8-bit pixel of 12 is stopped here.
        if (std::ranges::max(picture.pixels) >= colors)
            throw std::runtime_error("damaged PNG: a pixel's colour is not in the palette");
        dropUnusedColors(picture);
        return picture;
    }

private:
    // Sets the planes and the palette, and gives the number of colours.
    int readColors(Picture& picture) {
        const int type = png_get_color_type(png, info);
        if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) == 1) {
            // planesFor gives no fewer than 2, so dropUnusedColors leaves a 1-bit grey picture as
            // it is.
            picture.planes = 1;
            return 2;
        }
        if (type != PNG_COLOR_TYPE_PALETTE) {
            const std::string kind = type & PNG_COLOR_MASK_COLOR ? "true-colour" : "greyscale";
            throw std::runtime_error("a " + kind + " PNG: save it with a palette or as 1-bit grey");
        }
        png_color* entries = nullptr;
        int colors = 0;
        png_get_PLTE(png, info, &entries, &colors);
        for (int index = 0; index < colors; ++index) {
            const auto [red, green, blue] = entries[index];
            picture.palette[index] = {red, green, blue};
        }
        picture.planes = planesFor(colors);
        return colors;
    }

    void readPixels(Picture& picture) {
        picture.pixels.resize(size_t(picture.width) * picture.height);
        // Built outside guarded, because a long jump would skip the vector's destructor. The
        // pointers hold as long as pixels is not resized.
        std::vector<png_bytep> rows;
        for (size_t start = 0; start < picture.pixels.size(); start += picture.width)
            rows.push_back(&picture.pixels[start]);
        guarded([&] {
            png_set_packing(png); // a byte for each pixel, whatever the bit depth
            png_set_interlace_handling(png);
            png_read_image(png, rows.data());
            // Reads on behind the last row, so a file cut short there is refused too.
            png_read_end(png, nullptr);
        });
    }

    // libpng reports an error by a long jump, so `calls` must create nothing with a destructor.
    void guarded(auto calls) {
        // setjmp gives 0 at first, and something else when keepError jumps back here. Each call
        // sets the target afresh, since a jump into a function that has returned is undefined.
        if (setjmp(png_jmpbuf(png)))
            throw std::runtime_error("not a PNG, or a damaged one (" + error + ")");
        calls();
    }

    static void keepError(png_structp png, png_const_charp message) {
        *static_cast<std::string*>(png_get_error_ptr(png)) = message;
        // libpng requires that an error handler does not return.
        png_longjmp(png, 1);
    }

    static void ignoreWarning(png_structp, png_const_charp) {}

    // Must stay above png: members are initialised in this order, and png is created with this
    // one's address.
    std::string error;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, keepError, ignoreWarning);
    png_infop info = png_create_info_struct(png);
};

} // namespace

Picture readPng(const std::filesystem::path& path) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file{std::fopen(path.c_str(), "rb")};
    if (!file)
        throw std::runtime_error(std::strerror(errno));
    return PngReader{file.get()}.read();
}
