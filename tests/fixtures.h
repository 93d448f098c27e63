// Pictures to show, the screens that they should give, and the usual way to run them.
#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "tests/pc/pc.h"
#include "tests/pc/vesa.h"
#include "tools/pack/picture_file.h"

// The same for the same arguments: noise mixed with runs, in colours that differ in the DAC.
// Up to 16 colours are ones that an EGA has exactly.
Picture samplePicture(int width, int height, int planes);

Bytes sampleFile(int width, int height, int planes);

// The picture in the top left corner of a screen that is otherwise colour 0.
pc::Screen screenShowing(const Picture& picture, pc::Size size);

// Names the first difference.
testing::AssertionResult sameScreen(const pc::Screen& actual, const pc::Screen& expected);

constexpr int stackBudgetBytes = 192;

// Runs the file, and fails the test if it breaks a rule of the PC or takes too much stack.
pc::Outcome runChecked(const Bytes& file, const pc::Setup& setup);

// Expects a run that printed the text and left the display alone.
void expectEndsWithMessage(const pc::Outcome& outcome, const std::string& text, int exitCode);

// A new adapter, perhaps adjusted by a function.
template <typename Card>
std::shared_ptr<pc::Adapter> card(void (*adjust)(Card&) = [](Card&) {}) {
    const auto made = std::make_shared<Card>();
    adjust(*made);
    return made;
}

inline std::shared_ptr<pc::Adapter> vesaCard(const pc::VesaBios& bios) {
    return std::make_shared<pc::Vesa>(bios);
}

int occurrences(const std::string& text, const std::string& part);
