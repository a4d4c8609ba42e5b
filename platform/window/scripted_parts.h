// What the source files of the scripted back end share: a step of the script, and the dialog that takes one.
#pragma once

#include "platform/window/scripted.h"

namespace vx::window {

/// Either a look, or input for the window, for a dialog or for whichever of them waits.
struct ScriptedBackend::Step {
    /// For error texts.
    std::string name;
    std::function<void()> look;
    /// Gives the event, or nothing to let time pass.
    std::function<std::optional<Event>()> onWindow;
    /// Gives the command, or nothing when the dialog goes on waiting.
    std::function<std::optional<int>(ScriptedDialog&)> onDialog;
    /// The program may end without taking it: a released button, random input.
    bool dispensable = false;
};

class ScriptedBackend::ScriptedDialog : public Dialog {
public:
    ScriptedDialog(ScriptedBackend& user, const DialogTemplate& layout);
    ~ScriptedDialog() override { record_.open = false; }

    void setTitle(std::string_view title) override { record_.title = title; }
    void setText(int control, std::string_view text) override;
    std::string text(int control) const override;
    void setEnabled(int control, bool enabled) override { record_.enabled[control] = enabled; }
    void setFocus(int) override {}
    void setEntries(int control, const std::vector<std::string>& entries, std::optional<int> selected) override;
    std::optional<int> selection(int control) const override;
    void showIcon(const Icon& icon, Point) override { record_.icon = icon; }
    Canvas& coverWithCanvas(Rect area) override;
    Rect frame() const override { return record_.frame; }
    Rect parentFrame() const override { return parentFrame_; }
    void moveTo(Point topLeft) override { record_.frame = Rect::at(topLeft, record_.frame.size()); }
    void show() override {}
    int waitCommand() override;

    // What the user can do. Each gives the command, and throws `ScriptError` when the dialog does not allow it.

    int press(int command) const;
    int press(std::string_view caption) const;
    int pressDefault() const;
    int select(int control, int entry);
    int actAtRandom(std::mt19937& dice);

private:
    /// The visible, enabled buttons.
    std::vector<Control> buttons() const;

    ScriptedBackend& user_;
    std::vector<Control> controls_;
    Rect parentFrame_;
    DialogRecord& record_;
};

} // namespace vx::window
