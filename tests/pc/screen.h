#pragma once

#include <vector>

namespace pc {

// Six bits a component, as a DAC holds them.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    static Rgb fromEightBits(int red, int green, int blue) {
        return {red / 4, green / 4, blue / 4};
    }

    bool operator==(const Rgb&) const = default;
};

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{63, 63, 63};

struct Size {
    int width;
    int height;
};

// What a monitor shows. Text, or no signal, is a screen of no pixels.
struct Screen {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const { return pixels.at(y * width + x); }

    Screen topLeft(Size size) const {
        return paint(size, [&](int x, int y) { return at(x, y); });
    }

    static Screen paint(Size size, auto colorAt) {
        const auto [width, height] = size;
        Screen screen{width, height, {}};
        screen.pixels.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                screen.pixels.push_back(colorAt(x, y));
        }
        return screen;
    }
};

} // namespace pc
