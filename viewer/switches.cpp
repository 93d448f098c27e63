/*
 * Turns the command tail into settings in runOptions. parseSwitches looks for a '/' or '?',
 * readToken finds the first table entry that the token begins with, and apply carries out its
 * effect. Switches act from left to right, so a later one overrides an earlier one that sets the
 * same option. The picture header must be in place beforehand, since the super-VGA switches depend
 * on it.
 */
#include "viewer/switches.h"

#include "common/picture_header.h"
#include "common/run_options.h"
#include "viewer/dos.h"
#include "viewer/messages.h"
#include "x86/far_memory.h"

using x86::FarPointer;
using x86::peek;

namespace {

// In the program segment prefix. A carriage return follows the text, and ends any comparison.
constexpr uint16_t tailLengthOffset = 0x80;
constexpr uint16_t tailTextOffset = 0x81;

// A token takes this many characters whether it matches or not. So "/W5/KEY" loses its "/KEY" and
// "/?" is not a call for help; batch files may rely on both.
constexpr unsigned tokenLength = 4;

enum class Effect : uint8_t {
    ForceMode,
    ForceSuperVgaMode,
    SetWait,
    KeyEndsWait,
    Fade,
    NoTextRestore,
    ShowHelp,
    ShowVersion,
};

// The name has room for a whole token and its final zero. The mode matters only to the two effects
// that force one.
struct Switch {
    char name[tokenLength + 1];
    Effect effect;
    ModeCode mode = ModeCode::None;
};

// The first match wins, so a new name that starts with "/W" must stand above "/W" itself. Names
// are in upper case, because only the token's characters are converted.
constexpr Switch switches[] = {
    {"/CGA", Effect::ForceMode, ModeCode::Cga},
    {"/EGA", Effect::ForceMode, ModeCode::Ega},
    {"/VGA", Effect::ForceMode, ModeCode::Vga},
    {"/HER", Effect::ForceMode, ModeCode::Hercules},
    {"/PAR", Effect::ForceSuperVgaMode, ModeCode::Paradise},
    {"/OAK", Effect::ForceSuperVgaMode, ModeCode::Oak},
    {"/ATI", Effect::ForceSuperVgaMode, ModeCode::Ati},
    {"/TRI", Effect::ForceSuperVgaMode, ModeCode::Trident},
    {"/TNG", Effect::ForceSuperVgaMode, ModeCode::Tseng},
    {"/VSA", Effect::ForceSuperVgaMode, ModeCode::Vesa},
    {"/VER", Effect::ShowVersion},
    {"/DIS", Effect::NoTextRestore},
    {"/W", Effect::SetWait},
    {"/KEY", Effect::KeyEndsWait},
    {"/FAD", Effect::Fade},
    {"?", Effect::ShowHelp},
};

constexpr char toUpper(char character) {
    return character >= 'a' && character <= 'z' ? char(character - 'a' + 'A') : character;
}

bool startsWith(FarPointer token, const char* name) {
    for (unsigned at = 0; name[at] != '\0'; ++at) {
        if (toUpper(peek<char>(token + at)) != name[at])
            return false;
    }
    return true;
}

// Without a digit after the "/W", the wait stays as it was.
void readWait(FarPointer token) {
    constexpr unsigned firstDigit = 2;
    uint16_t seconds = 0;
    for (unsigned at = firstDigit; at < tokenLength; ++at) {
        const char digit = peek<char>(token + at);
        if (digit < '0' || digit > '9')
            return;
        seconds = uint16_t(seconds * 10 + (digit - '0'));
        // Stored after each digit, so that "/W5" gives 5 though no second digit follows, while
        // "/W12" passes through 1 to 12. Of "/W100" only the 10 counts, as the token ends there.
        runOptions.secondsToWait = seconds;
    }
}

void apply(const Switch& match, FarPointer token) {
    switch (match.effect) {
    case Effect::ForceMode:
        runOptions.forcedMode = match.mode;
        break;
    case Effect::ForceSuperVgaMode:
        // Any of these cards shows 16 colours as a plain VGA.
        runOptions.forcedMode = pictureHeader.isBytePerPixel() ? match.mode : ModeCode::Vga;
        break;
    case Effect::SetWait:
        readWait(token);
        break;
    case Effect::KeyEndsWait:
        runOptions.keyEndsWait = true;
        break;
    case Effect::Fade:
        runOptions.fade = true;
        break;
    case Effect::NoTextRestore:
        runOptions.noTextRestore = true;
        break;
    case Effect::ShowHelp:
        dos::print(helpText);
        [[fallthrough]];
    case Effect::ShowVersion:
        dos::print(versionText);
        // Does not return, so the case needs no break.
        dos::exit(ExitCode::Success);
    }
}

void readToken(FarPointer token) {
    for (const Switch& candidate : switches) {
        if (startsWith(token, candidate.name))
            return apply(candidate, token);
    }
}

} // namespace

void parseSwitches() {
    // The prefix lies at the start of its own segment, out of reach of a C++ pointer, so the text
    // is read through far pointers.
    const FarPointer prefix{.offset = 0, .segment = dos::programSegmentPrefix()};
    const FarPointer tail = prefix + tailTextOffset;
    const unsigned length = peek<uint8_t>(prefix + tailLengthOffset);

    // In " /W5 /KEY" the first token takes places 1 to 4, the blank included, and the next begins
    // at 5. A short token at the end carries the position past the length, which simply ends the
    // loop.
    for (unsigned at = 0; at < length;) {
        const char character = peek<char>(tail + at);
        if (character == '/' || character == '?') {
            readToken(tail + at);
            at += tokenLength;
        } else {
            ++at;
        }
    }
}
