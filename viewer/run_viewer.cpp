// The whole run, from start-up to the exit code.

#include "common/picture_header.h"
#include "common/run_options.h"
#include "display/detect_adapter.h"
#include "display/detect_super_vga.h"
#include "display/modes.h"
#include "display/palettes.h"
#include "viewer/dos.h"
#include "viewer/keyboard.h"
#include "viewer/messages.h"
#include "viewer/switches.h"
#include "viewer/timed_wait.h"
#include "viewer/transfer.h"

// The first byte behind the stack, placed by the linker.
extern "C" const uint8_t pictureData[];

namespace {

[[noreturn]] void fail(const char* text, ExitCode code) {
    dos::print(text);
    dos::exit(code);
}

// Any other header is safe to draw, whatever data follows it.
bool headerIsDamaged() {
    if (pictureHeader.planes < 1 || pictureHeader.height == 0)
        return true;
    return !pictureHeader.isPlanar() && pictureHeader.bytesPerLine > maxBytesPerLine;
}

// A plain VGA shows 256 colours at 320 x 200 only.
bool wantsSuperVga() {
    return pictureHeader.isBytePerPixel() &&
           (pictureHeader.width > 320 || pictureHeader.height > 200);
}

ModeCode detectMode() {
    const ModeCode adapter = detectAdapter();
    if (adapter == ModeCode::None) {
        dos::print(noAdapterText);
        fail(helpText, ExitCode::NoAdapter);
    }
    // A super-VGA that is set up to pass for an EGA is still worth finding.
    if (wantsSuperVga() && (adapter == ModeCode::Vga || adapter == ModeCode::Ega)) {
        if (const ModeCode superVga = detectSuperVga(); isBanked(superVga))
            return superVga;
    }
    return adapter;
}

ExitCode wait() {
    if (runOptions.secondsToWait == untilKey)
        return ExitCode{keyboard::readKey()};
    return runOptions.secondsToWait > 0 ? waitSeconds() : ExitCode::Success;
}

} // namespace

extern "C" [[noreturn, gnu::used]] void runViewer() {
    pictureHeader.pictureDataOffset = x86::offsetOf(pictureData);
    parseSwitches();
    if (headerIsDamaged())
        fail(damagedPictureText, ExitCode::DamagedPicture);

    ModeCode& mode = runOptions.forcedMode;
    if (mode == ModeCode::None)
        mode = detectMode();
    if (!setDisplayMode(mode))
        fail(inappropriateAdapterText, ExitCode::InappropriateAdapter);

    transferPicture();

    const bool fading = runOptions.fade && hasDac(mode) && !pictureHeader.isMonochrome();
    if (fading)
        fadeIn();
    const ExitCode exitCode = wait();
    if (fading)
        fadeOut();

    restoreTextDisplay();
    dos::exit(exitCode);
}
