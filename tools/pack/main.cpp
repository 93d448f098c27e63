/*
 * Turns a PNG into a DOS program that shows it. main sorts the arguments into options and two file
 * names, and pack reads the picture, packs it in memory, checks the output name and only then lets
 * replaceFile touch the disk. Errors below main travel as exceptions up to pack, which prints them
 * with the name of the file at fault and turns them into an exit status.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <strings.h>
#include <unistd.h>

#include "tools/pack/picture_file.h"
#include "tools/pack/read_png.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view usage = "usage: selfpic-pack [--rle] INPUT.png OUTPUT.EXE";
constexpr std::string_view help = R"(
Makes a DOS program that shows the picture in INPUT.png.

  --rle    store the picture run-length encoded, which suits flat colour
  --help   show this text

The PNG needs a palette or must be 1-bit grey. Nothing is scaled or dithered.

  1-bit grey           shows on every adapter
  up to 16 colours     needs an EGA (640 x 350) or a VGA (640 x 480)
  up to 256 colours    needs a VGA (320 x 200) or a super-VGA (640 x 480)
)";

enum Status { Success = 0, Failure = 1, BadUsage = 2 };

// Writes beside the file and then renames, so that a failure leaves an existing file as it was.
void replaceFile(const fs::path& path, const Bytes& contents) {
    // A rename would put a plain file in place of a device such as /dev/null, so such targets are
    // refused first.
    if (fs::exists(path) && !fs::is_regular_file(path))
        throw std::runtime_error("not a regular file");

    // The draft lies in the same directory because a rename cannot cross file systems. The process
    // number keeps two runs from sharing one draft.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
    std::ofstream out(draft, std::ios::binary);
    out.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
    // Closing flushes the last buffered bytes, which can fail on a full disk, so the stream is
    // tested only afterwards.
    out.close();
    if (!out || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Copied before the draft is removed, since that call may change errno.
        const std::string reason = std::strerror(errno);
        std::remove(draft.c_str());
        throw std::runtime_error(reason);
    }
}

bool isNamedPng(const std::string& name) {
    const size_t dot = name.rfind('.');
    // Only the last dot counts, in either case: "a.PNG" matches and "a.png.exe" does not.
    return dot != name.npos && strcasecmp(&name[dot], ".png") == 0;
}

Status complain(std::string_view about, std::string_view problem, Status status) {
    std::cerr << "selfpic-pack: " << about << ": " << problem << '\n';
    return status;
}

Status pack(std::string_view input, std::string_view output, Encoding encoding) {
    // Names the file to blame in the message. It moves on to the output once the input has been
    // read and packed.
    std::string_view atFault = input;
    try {
        const Bytes file = packPicture(readPng(input), encoding);
        atFault = output;
        // Catches the same file under another spelling or through a link. Existence is tested
        // first because equivalent throws when a file is missing.
        if (fs::exists(output) && fs::equivalent(input, output))
            throw std::runtime_error("the output would overwrite the input");
        // `selfpic-pack *.png` may name just two pictures.
        if (isNamedPng(std::string(output)))
            throw std::runtime_error("the output is a program, so its name must not end in .png");
        replaceFile(output, file);
        return Success;
    } catch (const std::exception& error) {
        return complain(atFault, error.what(), Failure);
    }
}

} // namespace

int main(int argc, char** argv) {
    Encoding encoding = Encoding::Raw;
    std::vector<std::string_view> files;
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        // Takes effect as soon as it is reached, so file names before it do not matter, but an
        // unknown option before it is reported instead.
        if (argument == "--help") {
            std::cout << usage << '\n' << help;
            return Success;
        }
        if (argument == "--rle")
            encoding = Encoding::RunLength;
        else if (argument.starts_with('-'))
            return complain(argument, "unknown option; try --help", BadUsage);
        else
            files.push_back(argument);
    }
    // An unquoted wildcard can expand to any number of names, so a count other than two stops here
    // before a file is opened.
    if (files.size() != 2) {
        std::cerr << usage << '\n';
        return BadUsage;
    }
    return pack(files[0], files[1], encoding);
}
