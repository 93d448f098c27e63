#pragma once

#include <filesystem>

#include "tools/pack/picture.h"

// Reads a palette PNG or a 1-bit grey one. For anything else it throws std::runtime_error, with a
// line for the user.
Picture readPng(const std::filesystem::path& path);
