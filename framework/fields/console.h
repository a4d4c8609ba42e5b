// The screen with all that a mask needs to talk to the user: the first argument of every mask routine.
#pragma once

#include "framework/help/help.h"
#include "framework/maskfile/current_mask.h"
#include "framework/screen/saved_screen.h"
#include "framework/screen/screen.h"

#include <optional>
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

    /// Says on the status line why a field refused what it was given, until `clearRefusal`.
    void showRefusal(std::string_view reason);
    /// Gives the status line back as it was before the reason.
    void clearRefusal() { refusal_.reset(); }

private:
    CurrentMask mask_;
    std::string helpBase_;
    CopiedField copiedField_;
    bool projectSwitched_ = false;
    std::optional<SavedScreen> refusal_; // what the reason covers
};

/// Waits for a key or a mouse button.
void Lmtama(Screen& screen);

} // namespace vx
