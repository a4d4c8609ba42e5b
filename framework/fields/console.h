// The screen with all that a mask needs to talk to the user: the first argument of every mask routine.
#pragma once

#include "framework/help/help.h"
#include "framework/maskfile/current_mask.h"
#include "framework/screen/screen.h"

#include <string>
#include <utility>

namespace vx {

/// A field's text on its way to another field; see `MaskMode::CopySource`.
struct CopiedField {
    std::string text;
    bool numeric = false;
};

/// A console is a `Screen`, so the drawing routines take it as it is: `Lmfill(console, area)`.
class Console : public Screen {
public:
    using Screen::Screen;

    /// The mask that `rdmsk` read last.
    CurrentMask& mask() { return mask_; }
    const CurrentMask& mask() const { return mask_; }

    /// The name of the help files, without extension, in which F1 and the numbered messages look.
    const std::string& helpBase() const { return helpBase_; }
    void setHelpBase(std::string base) { helpBase_ = std::move(base); }

    CopiedField& copiedField() { return copiedField_; }

    /// Whether the user has switched the project since the last call. The switch ends the open field like Esc.
    bool takeProjectSwitch() { return std::exchange(projectSwitched_, false); }
    void noteProjectSwitch() { projectSwitched_ = true; }

private:
    CurrentMask mask_;
    std::string helpBase_;
    CopiedField copiedField_;
    bool projectSwitched_ = false;
};

/// Waits for a key or a mouse button.
void Lmtama(Screen& screen);

} // namespace vx
