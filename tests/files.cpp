/*
 * Reads and writes whole files, decodes PNGs and runs shell commands for the tests. Text and byte
 * forms share one binary path each way. A command's output and errors go to two files in a
 * temporary folder of their own, which are read back before that folder is removed.
 */
#include "tests/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <png.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ostringstream contents;
    // A stream that failed to open inserts nothing, so a missing file reads as empty text.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

Bytes readFile(const fs::path& path) {
    const std::string contents = readText(path);
    return {contents.begin(), contents.end()};
}

void writeFile(const fs::path& path, std::string_view contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

void writeFile(const fs::path& path, const Bytes& contents) {
    writeFile(path, std::string(contents.begin(), contents.end()));
}

pc::Screen readPngColors(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&image, path.c_str());
    image.format = PNG_FORMAT_RGB;
    Bytes rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot read " + path.string());
    return pc::Screen::paint({int(image.width), int(image.height)}, [&](int x, int y) {
        const uint8_t* pixel = &rgb[(y * image.width + x) * 3];
        return pc::Rgb::fromEightBits(pixel[0], pixel[1], pixel[2]);
    });
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the name must be a writable string.
    std::string name = fs::temp_directory_path() / "selfpic-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path = name;
}

CommandResult runCommand(const std::string& command, const fs::path& folder) {
    const TemporaryFolder captured;
    // The redirections bind to the last command of an && chain, not to a prefix.
    const std::string line = "cd '" + folder.string() + "' && " + command + " >'" +
                             (captured / "output").string() + "' 2>'" +
                             (captured / "errors").string() + "'";
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), readText(captured / "output"), readText(captured / "errors")};
}
