/*
 * Runs a picture file in DOSBox on a private X server and watches it from outside. The batch file
 * leaves its results as files in a temporary folder, and the queries read those, so hasEnded must
 * be true before exitCode, printed or runTime is asked. The screen is read from Xvfb's framebuffer
 * file, and keys go in through xdotool.
 */
#include "tests/dosbox.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// DOS has no other way to read an exit code than to compare it with each value.
std::string batchFile(const std::string& tail) {
    std::string text = "@echo off\r\necho > STARTED.TXT\r\nPICTURE " + tail +
                       " > PRINTED.TXT\r\n"
                       "echo > STOPPED.TXT\r\n";
    // `if errorlevel N` holds for any code of N or more, so the values go upwards and the last
    // match wins: code 3 sets 0, 1, 2 and then 3.
    for (int code = 0; code < 256; ++code)
        text +=
            "if errorlevel " + std::to_string(code) + " set code=" + std::to_string(code) + "\r\n";
    // CODE.TXT is written last, so once its line is complete the other files are there too. The
    // pause keeps the emulator's screen up.
    return text + "echo %code% > CODE.TXT\r\npause > nul\r\n";
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

BackgroundCommand::BackgroundCommand(const std::string& command, const fs::path& folder)
    : process(fork()) {
    if (process < 0)
        throw std::runtime_error("cannot start " + command);
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        fs::current_path(folder);
        // exec replaces the shell, so the process id kept by the parent is the command's own and
        // SIGTERM reaches it.
        execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        // Reached only if the shell cannot be started; _exit leaves the parent's exit handlers and
        // buffered output alone.
        _exit(127);
    }
}

BackgroundCommand::~BackgroundCommand() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

XServer::XServer()
    : server("Xvfb -displayfd 1 -screen 0 800x600x24 -fbdir . -nocursor -nolisten tcp -noreset "
             ">display 2>log",
             folder.path) {
    // The server writes its display number once it is ready, and the newline shows that the number
    // is complete.
    if (!eventually([&] { return readText(folder / "display").ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start: " + readText(folder / "log"));
}

std::string XServer::environment() const {
    return "env -u WAYLAND_DISPLAY SDL_VIDEO_WINDOW_POS=0,0 DISPLAY=:" +
           std::to_string(std::stoi(readText(folder / "display"))) + " ";
}

pc::Screen XServer::screen() const {
    constexpr int width = 800;
    constexpr int height = 600;
    constexpr int pixelBytes = 4;
    // The file ends with the pixels, blue first.
    const Bytes file = readFile(folder / "Xvfb_screen0");
    const uint8_t* pixels = &file.at(file.size() - width * height * pixelBytes);
    return pc::Screen::paint({width, height}, [&](int x, int y) {
        const uint8_t* pixel = pixels + (y * width + x) * pixelBytes;
        return pc::Rgb::fromEightBits(pixel[2], pixel[1], pixel[0]);
    });
}

// With no window manager, keys go to the window under the pointer.
void XServer::press(const std::string& key) const {
    const CommandResult result =
        runCommand(environment() + "xdotool mousemove 20 20 key " + key, folder.path);
    if (result.status != 0)
        throw std::runtime_error(result.errors);
}

Dosbox::Dosbox(const std::string& machine, const Bytes& file, const std::string& tail) {
    writeFile(folder / "PICTURE.EXE", file);
    writeFile(folder / "RUN.BAT", batchFile(tail));
    const std::string command = "dosbox -conf '" SOURCE_FOLDER "/scripts/dosbox.conf' -machine " +
                                machine + " -c 'mount c .' -c c: -c RUN.BAT >log 2>&1";
    // Started here and not in the initialiser list, since both files have to exist first.
    emulator.emplace(display.environment() + command, folder.path);
}

bool Dosbox::hasEnded() const {
    return readText(folder / "CODE.TXT").ends_with('\n');
}

int Dosbox::exitCode() const {
    return std::stoi(readText(folder / "CODE.TXT"));
}

std::string Dosbox::printed() const {
    return readText(folder / "PRINTED.TXT");
}

std::chrono::duration<double> Dosbox::runTime() const {
    return fs::last_write_time(folder / "STOPPED.TXT") -
           fs::last_write_time(folder / "STARTED.TXT");
}
