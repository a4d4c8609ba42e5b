// The walk of one section through the input masks.
#pragma once

#include "framework/positions/program.h"
#include "programs/input/input_state.h"

namespace vx {

/// The input of the current position. It notes in `Program::input` which mask it has reached.
class InputSequence {
public:
    /// Prepares `input` as the program's state asks: empty, as it is, or as stored. Throws `os::FileError`.
    InputSequence(Program& program, SectionInput& input);

    /// Takes input until the user asks for it to be stored, or leaves with `Escape`.
    FieldExit Sxve();
    /// After storing has failed or was refused: lets the user try again, go back into the masks, or leave.
    FieldExit resume();

private:
    /// The masks in their order, between the two ways out.
    enum class Step { Leave, Materials, Section, LoadCases, Points, CutLines, Output, Store };

    FieldExit walk(Step step);
    bool isPassedOver(Step step) const;
    FieldExit show(Step step);
    Step choose(Step preset);

    Program& program_;
    SectionInput& input_;
    ThinInput thinInput_;
    SolidInputTexts texts_;
    bool storeFailed_ = false;
    FieldExit exit_ = FieldExit::Enter; // of the last mask or chooser
};

} // namespace vx
