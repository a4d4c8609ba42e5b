// What every mask of the input sequence receives. The masks change the input value by value, so that a temporary save
// finds all that was typed; it must be a readable record whenever a field waits.
#pragma once

#include "programs/input/record/section_input.h"
#include "section/solid/input_texts.h"
#include "section/thinwall/thin_input.h"

namespace vx {

/// The help files of all masks but that of the thin-walled section. Their masks are in `solidMaskFile`.
constexpr std::string_view inputHelpBase = "sxverte";

struct InputState {
    Console& console;
    SectionInput& input;
    const ThinInput& thinInput; ///< the profile library, and the labels of the thin-walled windows
    const SolidInputTexts& texts;
};

} // namespace vx
