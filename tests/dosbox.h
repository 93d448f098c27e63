// DOSBox on an X server of its own.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

#include "tests/files.h"

// Gives false if the condition has not come true within a generous time.
bool eventually(const std::function<bool()>& condition);

// A shell command, which ends with the scope, or with this process if that dies.
class BackgroundCommand {
public:
    BackgroundCommand(const std::string& command, const std::filesystem::path& folder);
    ~BackgroundCommand();
    BackgroundCommand(const BackgroundCommand&) = delete;

private:
    pid_t process;
};

class Dosbox {
public:
    // Runs the picture file from a batch file, and stays up afterwards.
    Dosbox(const std::string& machine, const Bytes& file, const std::string& tail);

    // The X screen, with DOSBox's window in its top left corner.
    pc::Screen screen() const;
    void press(const std::string& key) const;

    bool hasEnded() const;

    // Once the viewer has ended.
    int exitCode() const;
    std::string printed() const;
    std::chrono::duration<double> runTime() const;

private:
    TemporaryFolder folder;
    std::string environment;
    std::optional<BackgroundCommand> server;
    std::optional<BackgroundCommand> emulator;
};
