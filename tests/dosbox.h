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

class XServer {
public:
    XServer();

    // Goes before a command, to give it this display and a window in the top left corner.
    std::string environment() const;

    pc::Screen screen() const;
    void press(const std::string& key) const;

private:
    TemporaryFolder folder;
    BackgroundCommand server;
};

class Dosbox {
public:
    // Runs the picture file from a batch file, and stays up afterwards.
    Dosbox(const std::string& machine, const Bytes& file, const std::string& tail);

    bool hasEnded() const;

    // Once the viewer has ended.
    int exitCode() const;
    std::string printed() const;
    std::chrono::duration<double> runTime() const;

    XServer display;

private:
    TemporaryFolder folder;
    std::optional<BackgroundCommand> emulator;
};
