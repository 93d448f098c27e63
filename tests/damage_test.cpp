// Headers and data that no packer would write.

#include <cstdlib>
#include <random>

#include "tests/fixtures.h"

using namespace pc;

namespace {

PictureHeader header(int width, int height, int bytesPerLine, int planes, Encoding encoding) {
    // Starts from a header made for the size and then overrides the line length. The cast wraps,
    // so 65,536 is stored as 0 and -1 as 65,535.
    PictureHeader made = headerFor({width, height, planes}, encoding);
    made.bytesPerLine = uint16_t(bytesPerLine);
    return made;
}

TEST(Damage, HeadersThatAreRefusedAndThoseNextToThem) {
    // The line length is judged only with one plane or more than four: 32,705 bytes pass and
    // 32,706 do not, but 65,535 pass with two or four planes. A length of 0 passes too. A height
    // of 0 is refused, while one of -1 is not.
    const struct {
        int height;
        int bytesPerLine;
        int planes;
        bool refused;
    } cases[] = {
        {1, 1, 0, true},       {1, 1, -1, true},      {0, 1, 4, true},      {-1, 1, 4, false},
        {1, 32'706, 1, true},  {1, 32'706, 5, true},  {1, 0xFFFF, 8, true}, {1, 32'705, 8, false},
        {1, 0xFFFF, 2, false}, {1, 0xFFFF, 4, false}, {1, 0, 1, false},
    };
    for (const auto& [height, bytesPerLine, planes, refused] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple{height, bytesPerLine, planes}));
        const Bytes file =
            assembleFile(header(8, height, bytesPerLine, planes, Encoding::Raw), {}, {});
        const Outcome outcome = runChecked(file, {card<Vga>()});
        // The whole trace is compared, so a refusal may not make a single video call before it
        // prints and ends.
        if (refused)
            EXPECT_EQ(outcome.trace, "dos 6200, dos 0900, dos 4C03, ");
        else
            EXPECT_EQ(outcome.exitCode, 'x');
        EXPECT_EQ(outcome.printed, refused ? "Damaged picture.\r\n" : "");
    }
}

TEST(Damage, StillLetsTheVersionBeRead) {
    EXPECT_EQ(runChecked(assembleFile({}, {}, {}), {card<Vga>(), " /VER"}).exitCode, 0);
}

TEST(Damage, APictureOfNothingButEmptyRunsEnds) {
    // C0h marks a run of length 0 and takes the next byte as its value, so these 593,920 bytes
    // make 296,960 runs and not one pixel. The viewer has to notice the end of the data instead of
    // waiting for a line to fill.
    const Bytes emptyRuns(580 * 1024, 0xC0);
    for (const int planes : {1, 4, 8}) {
        const Bytes file =
            assembleFile(header(800, 480, 800, planes, Encoding::RunLength), {}, emptyRuns);
        EXPECT_EQ(runChecked(file, {card<Vesa>()}).exitCode, 'x') << planes << " planes";
    }
}

// Everything about one random run follows from its seed.
class HostileRun {
public:
    explicit HostileRun(unsigned seed) : random(seed) {}

    void check() {
        // All choices come from one generator, so their order is part of what a seed means: an
        // added or moved draw changes the later ones and makes an old seed give another run.
        const PictureHeader hostile = hostileHeader();
        const Bytes file = assembleFile(hostile, {}, hostileData());
        pc::Setup setup{anyAdapter()};
        const std::string forced = oneIn(4) ? anyOf(modeSwitches) : "";
        setup.tail = forced + (oneIn(16) ? " /FAD" : "") + " /W0";
        setup.instructionLimit = 200'000'000; // the longest lines take long to decode

        SCOPED_TRACE(testing::Message()
                     << hostile.width << " x " << hostile.height << ", " << hostile.bytesPerLine
                     << " bytes a line, " << hostile.planes << " planes, encoding "
                     << int(hostile.encoding) << ", tail " << setup.tail);
        const Outcome outcome = runChecked(file, setup);

        // The next lines repeat the viewer's rule for refusing a header, applied to the fields as
        // stored. Code 3 means that the header was refused, and 2 that the card cannot show the
        // picture.
        const bool usesBytesPerLine = hostile.planes == 1 || hostile.planes > 4;
        if (hostile.planes < 1 || hostile.height == 0 ||
            (usesBytesPerLine && hostile.bytesPerLine > 32'705))
            EXPECT_EQ(outcome.exitCode, 3);
        else
            EXPECT_THAT(outcome.exitCode, testing::AnyOf(0, 2));
        // Only a forced mode can be one that the card lacks.
        EXPECT_TRUE(outcome.unansweredStores == 0 || !forced.empty());
    }

private:
    static constexpr const char* modeSwitches[] = {" /CGA", " /EGA", " /VGA", " /HER", " /PAR",
                                                   " /OAK", " /ATI", " /TRI", " /TNG", " /VSA"};

    bool oneIn(unsigned chances) { return random() % chances == 0; }

    template <typename Choice, size_t count>
    Choice anyOf(const Choice (&choices)[count]) {
        return choices[random() % count];
    }

    int hostileSize() {
        // One size in 32 is wholly random, and one in 32 comes from the edges of the line limit
        // and of 16-bit numbers. The rest are split between anything below 1,000 and a common size
        // or one above it.
        if (oneIn(16))
            return oneIn(2) ? int(random())
                            : anyOf({32'705, 32'706, 0x7FFF, 0x8000, 0xFFF9, 0xFFFF});
        return oneIn(2) ? random() % 1000
                        : anyOf({0, 1, 80, 90, 200, 320, 480, 640}) + random() % 2;
    }

    PictureHeader hostileHeader() {
        // Drawn into locals first, because C++ does not fix the order in which arguments are
        // evaluated, and one seed could then mean different headers.
        const int width = hostileSize();
        const int height = hostileSize();
        const int bytesPerLine = hostileSize();
        const int planes = oneIn(8) ? hostileSize() : anyOf({1, 1, 2, 3, 4, 5, 8, 8, 9, 32});
        const auto encoding = Encoding(oneIn(2) ? 2 : hostileSize());
        return header(width, height, bytesPerLine, planes, encoding);
    }

    Bytes hostileData() {
        Bytes data(anyOf({0, 1, 100, 5'000, 70'000, 200'000}));
        const uint8_t favourite = anyOf<uint8_t>({0x00, 0xBF, 0xC0, 0xC1, 0xFF});
        // At 1 every byte is random; at 1,000,000 nearly all are the favourite, which gives long
        // stretches of one literal, of empty runs or of the longest run.
        const unsigned rarity = anyOf({1, 2, 50, 1'000'000});
        for (uint8_t& byte : data)
            byte = oneIn(rarity) ? uint8_t(random()) : favourite;
        return data;
    }

    std::shared_ptr<Adapter> anyAdapter() {
        const VesaBios bios{
            .granularityKb = anyOf<uint16_t>({1, 4, 64}),
            .bytesPerScanLine = anyOf<uint16_t>({640, 641, 1024, 4099}),
            .hasWindowFunction = oneIn(2),
            .stackBytes = anyOf({0u, 640u}),
        };
        // All eleven cards are built and one is kept. Naming the VESA card twice gives it 2
        // chances in 11.
        return anyOf({card<Cga>(), card<Hercules>(), card<Ega>(), card<Vga>(), card<Paradise>(),
                      card<Ati>(), card<Trident>(), card<Oak>(), card<Tseng>(), vesaCard(bios),
                      vesaCard(bios)});
    }

    std::mt19937 random;
};

unsigned fromEnvironment(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : otherwise;
}

TEST(Damage, RandomHeadersAndData) {
    const unsigned firstSeed = fromEnvironment("SELFPIC_SEED", 1);
    const unsigned cases = fromEnvironment("SELFPIC_CASES", 150);
    for (unsigned seed = firstSeed; seed < firstSeed + cases; ++seed) {
        HostileRun(seed).check();
        // Stops at the first bad seed, so that the message names the one to repeat.
        ASSERT_FALSE(HasFailure()) << "To repeat: SELFPIC_SEED=" << seed
                                   << " SELFPIC_CASES=1 scripts/test -R RandomHeadersAndData";
    }
}

} // namespace
