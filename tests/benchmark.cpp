// Prints what drawing costs on the modelled PC, and fails if anything is over its budget.

#include <algorithm>
#include <cstdio>
#include <random>

#include "tests/fixtures.h"

namespace {

constexpr long stubBudgetBytes = 10'752;
constexpr long bytesAroundStub = 64 + 0x336 + 512; // MZ header, container, stack

// Once false it stays false, and it decides the exit code of the program.
bool withinBudgets = true;

void printFigure(long measured, long budget) {
    std::printf(" %9ld %9ld%s", measured, budget, measured > budget ? " OVER" : "");
    withinBudgets &= measured <= budget;
}

// A file assembled from nothing holds just the fixed part, so taking this from a full file's size
// leaves what the picture added.
long fileBytesWithoutData() {
    return std::ssize(assembleFile({}, {}, {}));
}

Picture withPixels(Picture picture, auto nextPixel) {
    std::ranges::generate(picture.pixels, nextPixel);
    return picture;
}

struct Work {
    const char* name;
    Picture picture;
    long rawStoreBudget;
};

// Gives the stack that the run took.
int measure(const Work& work, const char* contents, const Picture& picture, Encoding encoding) {
    const Bytes file = packPicture(picture, encoding);
    const auto adapter = picture.planes == 8 ? card<pc::Vesa>() : card<pc::Vga>();
    const pc::Outcome outcome = pc::run(file, {adapter, " /W0"});
    // A run that went wrong fails the benchmark, but its figures are still printed.
    if (!outcome.violation.empty() || outcome.exitCode != 0) {
        std::printf("exit code %d %s\n", outcome.exitCode, outcome.violation.c_str());
        withinBudgets = false;
    }

    const bool raw = encoding == Encoding::Raw;
    const long dataBytes = std::ssize(file) - fileBytesWithoutData();
    // What the picture takes in video memory: 640 x 441 with four planes is 141,120 bytes.
    // Run-length drawing may spend one store on each, while the raw budget of 35,280 allows one
    // for every four.
    const long bytesShown = std::ssize(picture.pixels) * picture.planes / 8;
    std::printf("%-29s %-18s", work.name, contents);
    // Raw drawing has a fixed limit on instructions; run-length decoding gets 10 more for each
    // byte of data, so 20,000 bytes may cost 300,000.
    printFigure(outcome.instructions, raw ? 75'000 : 100'000 + 10 * dataBytes);
    printFigure(outcome.videoStores, raw ? work.rawStoreBudget : bytesShown);
    std::printf("\n");
    return outcome.stackBytes;
}

} // namespace

int main() {
    const Work works[] = {
        {"640 x 441, 16 colours, VGA", samplePicture(640, 441, 4), 35'280},
        {"640 x 480, 256 colours, VESA", samplePicture(640, 480, 8), 78'720},
    };

    std::printf("%48s %19s %19s\n", "", "instructions", "video stores");
    std::printf("%48s %9s %9s %9s %9s\n", "", "measured", "budget", "measured", "budget");
    int stackBytes = 0;
    for (const Work& work : works) {
        // One colour costs the most for each line, and noise the most in all.
        std::mt19937 random;
        const int colors = 1 << work.picture.planes;
        const Picture flat = withPixels(work.picture, [] { return 1; });
        // The generator keeps its default seed, so the noise is the same in every run and its
        // figures can be compared.
        const Picture noise = withPixels(work.picture, [&] { return random() % colors; });
        // Keeps the deepest stack of all eight runs, as one budget covers them.
        stackBytes = std::max({
            stackBytes,
            measure(work, "raw", work.picture, Encoding::Raw),
            measure(work, "run-length, flat", flat, Encoding::RunLength),
            measure(work, "run-length, mixed", work.picture, Encoding::RunLength),
            measure(work, "run-length, noise", noise, Encoding::RunLength),
        });
    }

    std::printf("\n%-48s", "bytes of stack");
    printFigure(stackBytes, stackBudgetBytes);
    std::printf("\n%-48s", "bytes of stub");
    printFigure(fileBytesWithoutData() - bytesAroundStub, stubBudgetBytes);
    std::printf("\n");
    return withinBudgets ? 0 : 1;
}
