// Files and commands on the host.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/pc/screen.h"
#include "tools/pack/picture_file.h"

Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view contents);
void writeFile(const std::filesystem::path& path, const Bytes& contents);
std::string readText(const std::filesystem::path& path);

// Decoded by libpng alone.
pc::Screen readPngColors(const std::filesystem::path& path);

// A new folder, removed with all that is in it at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    std::filesystem::path path;
};

struct CommandResult {
    int status;
    std::string output;
    std::string errors;
};

// Runs a shell command in a folder.
CommandResult runCommand(const std::string& command, const std::filesystem::path& folder);
