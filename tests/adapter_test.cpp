// Finding and programming the adapters, access by access.

#include "tests/fixtures.h"

using namespace pc;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string traceOf(const Bytes& file, const pc::Setup& setup) {
    return runChecked(file, setup).trace;
}

// Wide enough to want a super-VGA.
std::string traceOfLargePicture(const std::shared_ptr<Adapter>& adapter) {
    return traceOf(sampleFile(321, 1, 8), {adapter});
}

TEST(Detection, OfTheBasicAdapters) {
    const std::string notVgaNorEga = "video 1B00, video 1200, video 0F00, ";
    // The altered cards pin down single decisions. A VGA left in mode 07h is still a VGA, a BIOS
    // mode of 87h is not taken for monochrome 07h, and a Hercules with retraceReads at 2 is read
    // three times at 3BAh instead of once.
    const std::pair<std::shared_ptr<Adapter>, std::string> cases[] = {
        {card<Vga>(), "video 1B00, video 0012, "},
        {card<Vga>([](auto& vga) { vga.biosMode = 0x07; }), "video 1B00, video 0012, "},
        {card<Ega>(), "video 1B00, video 1200, video 0010, "},
        {card<Ega>([](auto& ega) { ega.monochromeDisplay = true; }), notVgaNorEga},
        {card<Cga>(), notVgaNorEga + "video 0006, "},
        {card<Cga>([](auto& cga) { cga.biosMode = 0x87; }), notVgaNorEga + "video 0006, "},
        {card<Hercules>(), notVgaNorEga + "in 3BA, out 3BF 01, "},
        {card<Hercules>([](auto& hercules) { hercules.retraceReads = 2; }),
         notVgaNorEga + "in 3BA, in 3BA, in 3BA, out 3BF 01, "},
    };
    for (const auto& [adapter, expected] : cases)
        EXPECT_THAT(traceOf(sampleFile(8, 1, 1), {adapter}), StartsWith("dos 6200, " + expected));
}

TEST(Detection, LooksForASuperVgaOnlyWhereOneCouldBeAndIsNeeded) {
    // The sizes lie on either side of what the plain modes hold: 320 x 200 in 256 colours fits
    // mode 13h, and one more column or row does not, while 640 x 201 with four planes still fits
    // 640 x 480. Five planes count as 256 colours.
    const struct {
        const char* name;
        pc::Setup setup;
        Bytes file;
        bool looks;
    } cases[] = {
        {"wide", {card<Vga>()}, sampleFile(321, 1, 8), true},
        {"tall", {card<Vga>()}, sampleFile(1, 201, 5), true},
        {"EGA", {card<Ega>()}, sampleFile(321, 1, 8), true},
        {"small", {card<Vga>()}, sampleFile(320, 200, 8), false},
        {"16 colours", {card<Vga>()}, sampleFile(640, 201, 4), false},
        {"forced", {card<Vga>(), " /VGA"}, sampleFile(321, 1, 8), false},
        {"CGA", {card<Cga>()}, sampleFile(321, 1, 8), false},
        {"Hercules", {card<Hercules>()}, sampleFile(321, 1, 8), false},
    };
    // `looks` converts to 0 or 1, so a search made twice fails as well as a missing one.
    for (const auto& [name, setup, file, looks] : cases)
        EXPECT_EQ(occurrences(traceOf(file, setup), "video 4F00"), looks) << name;
}

// `status` is the input status port, and the other two are what goes into register 16h.
std::string tsengAttributeProbe(const std::string& status, const std::string& changed,
                                const std::string& restored) {
    // Reading the status port makes 3C0h expect an index next, so each step begins with it. Index
    // 36h is register 16h plus bit 5, which keeps the picture on. The steps read the register,
    // write it with bit 4 flipped, read it again and put the old value back: 81h, 91h, 81h.
    const std::string reset = "in " + status + ", ";
    return reset + "inw 3C0, delay, out 3C0 36, in 3C1, delay, " +                //
           reset + "delay, out 3C0 36, delay, out 3C0 " + changed + ", delay, " + //
           reset + "delay, out 3C0 36, delay, in 3C1, delay, " +                  //
           reset + "out 3C0 36, delay, out 3C0 " + restored + ", delay, ";
}

TEST(Detection, OfTheChipsets) {
    // Each string contains the probes before it, because the chipsets are tried in a fixed order
    // and a match ends the search. A Trident shows only the first probe, and a plain VGA goes
    // through to the Tseng's.
    const std::string trident = "out 3C4 0B, delay, in 3C5, ";
    const std::string oak = trident + "out 3DE 1A, nop, in 3DE, ";
    const std::string tseng = oak + "in 3CC, out 3BF 03, out 3D8 A0, ";
    const std::string anyTseng = tseng + tsengAttributeProbe("3DA", "91", "81") +
                                 "in 3CC, out 3D4 33, delay, in 3D5, delay, ";
    const std::string plainVga = tseng + tsengAttributeProbe("3DA", "EF", "FF") + "video 0013";

    // One changed letter in a ROM must undo the match: 'a' at 7Fh spoils the "VGA=" that starts at
    // 7Dh. An ATI given that text is driven as a Paradise, so that check comes first, and a VESA
    // card given it still uses VESA. The Tseng's last probe flips the low four bits of a register,
    // 42h to 4Dh, and then writes the old value back.
    std::vector<std::pair<std::shared_ptr<Adapter>, std::string>> cases = {
        {card<Paradise>(), "video 005F"},
        {card<Paradise>([](auto& paradise) { paradise.rom[0x7F] = 'a'; }), plainVga},
        {card<Ati>(), "video 0062"},
        {card<Ati>([](auto& ati) { ati.rom[0x39] = '1'; }), plainVga},
        {card<Ati>([](auto& ati) { std::copy_n("VGA=", 4, &ati.rom[0x7D]); }), "video 005F"},
        {std::make_shared<Trident>(0x02), trident + "video 0013"},
        {std::make_shared<Trident>(0x01), plainVga},
        {std::make_shared<Oak>(0x40), oak + "video 0053"},
        {std::make_shared<Oak>(0x60), oak + "video 0053"},
        {std::make_shared<Oak>(0x00), plainVga},
        {card<Tseng>(), anyTseng + "out 3D5 4D, delay, in 3D5, out 3D5 42, video 002E"},
        {card<Tseng>([](auto& chip) { chip.is4000 = false; }),
         anyTseng + "out 3D5 F0, delay, in 3D5, out 3D5 FF, video 0013"},
        {card<Tseng>([](auto& chip) { chip.monochromeDisplay = true; }),
         oak + "in 3CC, out 3BF 03, out 3B8 A0, " + tsengAttributeProbe("3BA", "91", "81") +
             "in 3CC, out 3B4 33, delay, in 3B5, delay, out 3B5 4D, delay, in 3B5, out 3B5 42, "
             "video 002E"},
        {card<Vesa>([](auto& vesa) { std::copy_n("VGA=", 4, &vesa.rom[0x7D]); }),
         "video 4F00, video 4F01, video 4F02, cli, in 3CC"},
        {card<Vga>(), plainVga},
    };
    for (const uint8_t version : {0x03, 0x04, 0x13, 0x23, 0x83, 0x93})
        cases.emplace_back(std::make_shared<Trident>(version), trident + "video 005D");

    for (const auto& [adapter, expected] : cases)
        EXPECT_THAT(traceOfLargePicture(adapter),
                    StartsWith("dos 6200, video 1B00, video 4F00, " + expected));
}

TEST(Detection, WalksTheVesaModeListWithCare) {
    const auto listedAfter = [](size_t otherModes) {
        std::vector<uint16_t> list(otherModes, 0x100);
        list.push_back(0x101);
        return list;
    };
    // From FFFCh the two words given reach the segment's end, with 101h at FFFEh. Steps of two
    // from FFF1h land on FFFFh, where a word would run over that end. The 20,000 entries take only
    // 40,000 bytes, so there the walk has to stop by count, at a limit above 1,000.
    const struct {
        const char* name;
        VesaBios bios;
        bool found;
    } cases[] = {
        {"in another segment", {.modeListOffset = 0x1001}, true},
        {"in a segment's last word", {.modeList = {0x100, 0x101}, .modeListOffset = 0xFFFC}, true},
        {"deep in the list", {.modeList = listedAfter(1'000), .modeListOffset = 0}, true},
        {"after the end", {.modeList = {0x100, 0xFFFF, 0x101}}, false},
        {"failed call", {.failingFunction = 0x4F00}, false},
        {"far too long", {.modeList = listedAfter(20'000), .modeListOffset = 0}, false},
        {"running into offset FFFFh", {.modeList = {}, .modeListOffset = 0xFFF1}, false},
        {"starting at offset FFFFh", {.modeList = {}, .modeListOffset = 0xFFFF}, false},
    };
    // Going on to 4F01h shows that 101h was found; otherwise the search moves straight to the
    // Trident probe.
    for (const auto& [name, bios, found] : cases)
        EXPECT_THAT(traceOfLargePicture(vesaCard(bios)),
                    HasSubstr(found ? "video 4F00, video 4F01" : "video 4F00, out 3C4 0B"))
            << name;
}

TEST(Banks, EachIsProgrammedOnceAndInOrder) {
    // The picture is 307,200 bytes, four banks of 64K and part of a fifth, so there are five
    // switches. Paradise counts in 4K steps, so bank 1 is 10h; ATI shifts the bank left by one;
    // Trident inverts bit 1, so bank 0 is 02h; Tseng and Oak repeat the bank in both halves of the
    // byte.
    const struct {
        std::shared_ptr<Adapter> adapter;
        std::string before;
        std::array<std::string, 5> values;
        std::string after;
    } cases[] = {
        {card<Paradise>(), "outw 3CE 050F, outw 3CE ", {"00", "10", "20", "30", "40"}, "09, sti, "},
        {std::make_shared<Ati>(0x2E6),
         "cli, out 2E6 B2, in 2E7, outw 2E6 ",
         {"A1", "A3", "A5", "A7", "A9"},
         "B2, sti, "},
        {card<Trident>(),
         "cli, out 3CE 06, in 3CF, outw 3CE 0506, out 3C4 0B, in 3C5, outw 3C4 ",
         {"02", "03", "00", "01", "06"},
         "0E, sti, "},
        {card<Tseng>(), "out 3BF 03, out 3D8 A0, out 3CD ", {"00", "11", "22", "33", "44"}, ", "},
        {card<Oak>(), "outw 3DE ", {"00", "11", "22", "33", "44"}, "11, sti, "},
        {card<Vesa>(), "far 4F05", {}, ", "},
        {vesaCard({.hasWindowFunction = false}), "video 4F05", {}, ", "},
    };
    for (const auto& [adapter, before, values, after] : cases) {
        std::string expected = "out 3C9 00, "; // the palette's last byte
        // The VESA cases hold five empty strings, which still make this expect five calls.
        for (const std::string& value : values)
            expected += before + value + after;
        EXPECT_THAT(traceOf(sampleFile(640, 480, 8), {adapter, " /W0"}),
                    EndsWith(expected + "video 0003, dos 4C00, "));
    }
}

std::string crtcLoad(std::initializer_list<int> values) {
    std::string trace;
    for (int index = 0; const int value : values)
        trace += "out 3B4 " + hex(index++) + ", out 3B5 " + hex(value) + ", ";
    return trace;
}

TEST(HerculesCard, GoesToGraphicsAndBackWithItsDisplayOff) {
    const auto adapter = card<Hercules>();
    const Outcome outcome = runChecked(sampleFile(8, 1, 1), {adapter, " /HER /W0"});
    // Bit 3 of port 3B8h turns the display on. It is clear in 02h and 20h, sent before the CRTC
    // registers are loaded, and set in 0Ah and 28h, sent after the last one.
    EXPECT_EQ(outcome.trace,
              "dos 6200, out 3BF 01, out 3B8 02, cli, " +
                  crtcLoad({0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 2, 3, 0, 0}) +
                  "out 3B8 0A, sti, out 3BF 00, out 3B8 20, cli, " +
                  crtcLoad({0x61, 0x50, 0x52, 0x0F, 0x19, 0x06, 0x19, 0x19, 2, 13, 11, 12}) +
                  "out 3B8 28, sti, video 0007, dos 4C00, ");
    // Clearing 32K for graphics takes 4000h word stores, the picture's eight pixels take one, and
    // filling 16K of text takes 2000h.
    EXPECT_EQ(outcome.videoStores, 0x4000 + 1 + 0x2000);
    // The last text cell ends at 3FFFh, and the byte after it must still be zero.
    EXPECT_THAT(std::span(adapter->videoMemory).subspan(0x3FFE, 3), ElementsAre(' ', 0x07, 0));
}

} // namespace
