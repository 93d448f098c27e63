/*
 * Wraps the VESA BIOS calls that find, set and steer the 640 x 480 mode. The queries return
 * pointers to static blocks, which a repeated query overwrites. moveWindow depends on the block
 * that queryMode fills, so queryMode must have succeeded before banks are switched.
 */
#include "display/vesa_bios.h"

#include "common/mode_code.h"
#include "x86/firmware_call.h"

using x86::callInterrupt;
using enum x86::Interrupt;

namespace vesa {
namespace {

enum Function : uint16_t {
    GetControllerInfo = 0x4F00,
    GetModeInfo = 0x4F01,
    SetMode = 0x4F02,
    WindowControl = 0x4F05,
};

// AL = 4Fh says that the function is supported, AH = 0 that it succeeded.
constexpr uint16_t success = 0x004F;
constexpr uint16_t modeNumber = uint16_t(ModeCode::Vesa);

VesaControllerInfo controllerInfo;
VesaModeInfo modeInfo;

} // namespace

const VesaControllerInfo* queryController() {
    controllerInfo.signature = 0; // asks for the 256-byte form of the block
    const auto answer =
        callInterrupt<Video>({.ax = GetControllerInfo, .di = x86::offsetOf(&controllerInfo)});
    return answer.ax == success ? &controllerInfo : nullptr;
}

const VesaModeInfo* queryMode() {
    const auto answer =
        callInterrupt<Video>({.ax = GetModeInfo, .cx = modeNumber, .di = x86::offsetOf(&modeInfo)});
    return answer.ax == success ? &modeInfo : nullptr;
}

bool setMode() {
    return callInterrupt<Video>({.ax = SetMode, .bx = modeNumber}).ax == success;
}

void moveWindow(uint16_t position) {
    constexpr uint16_t setWindowA = 0x0000;
    const x86::Arguments request{.ax = WindowControl, .bx = setWindowA, .dx = position};
    // A zero segment means that the BIOS gives no direct entry point, so the request goes through
    // the interrupt instead.
    if (modeInfo.winFuncPtr.segment != 0)
        x86::callFar(modeInfo.winFuncPtr, request);
    else
        callInterrupt<Video>(request);
}

} // namespace vesa
