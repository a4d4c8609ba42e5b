// Dialogs, built from tables of controls. The program's own thread drives them:
//
//     auto dialog = backend().createDialog(layout);
//     dialog->setText(nameLabel, name);
//     while (dialog->waitCommand() == changeButton) { ... }
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/canvas.h"
#include "platform/window/pixels.h"

namespace vx::window {

/// The usual id of the confirming button.
constexpr int okCommand = 1;
/// The usual id of the cancelling button; Esc and the close button give it in every dialog.
constexpr int cancelCommand = 2;
/// The id of controls that nobody addresses.
constexpr int noId = -1;

enum class ControlKind {
    Button,
    DefaultButton,
    Label,
    CentredLabel,
    Separator,
    GroupBox,
    DropDown,
    List,
    Edit,
    ProgressBar
};

/// Places and sizes are dialog units: a quarter of a character's width, an eighth of its height.
struct Control {
    int id = noId;
    ControlKind kind = ControlKind::Label;
    /// "&" marks the hot letter of a button.
    std::string_view text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
};

struct DialogTemplate {
    int id = 0;
    std::string_view title;
    Size size;
    std::span<const Control> controls;
};

/// A dialog is hidden until `show` or `waitCommand`, and closes when it is destroyed. Texts are UTF-8.
/// Calls that name a control which the dialog lacks do nothing.
class Dialog {
public:
    virtual ~Dialog() = default;

    virtual void setTitle(std::string_view title) = 0;
    virtual void setText(int control, std::string_view text) = 0;
    virtual std::string text(int control) const = 0;
    virtual void setEnabled(int control, bool enabled) = 0;
    virtual void setFocus(int control) = 0;
    /// Fills a drop-down or a list. Entries count from 0.
    virtual void setEntries(int control, const std::vector<std::string>& entries, std::optional<int> selected) = 0;
    virtual std::optional<int> selection(int control) const = 0;
    /// Shows an icon with its top-left at that pixel of the dialog.
    virtual void showIcon(const Icon& icon, Point at) = 0;

    /// Lays the dialog over `area` of the main window's canvas and gives it a canvas of that size, with the same
    /// cells, the first at (0, 0), and a `textTop` of 0. The buttons move to the middle below it.
    virtual Canvas& coverWithCanvas(Rect area) = 0;

    /// The dialog's outline on the screen, and that of the window it belongs to (the screen if there is none).
    virtual Rect frame() const = 0;
    virtual Rect parentFrame() const = 0;
    /// A dialog that is never moved opens in the middle of its parent.
    virtual void moveTo(Point topLeft) = 0;

    /// Shows the dialog beside the running program; any button or Esc hides it again.
    virtual void show() = 0;
    /// Shows the dialog modally and waits for the id of a pressed button, or of a list whose selection changed.
    virtual int waitCommand() = 0;

    /// Lets a dialog procedure tell whoever runs it that the dialog is done.
    void end(int result) { result_ = result; }
    std::optional<int> result() const { return result_; }

private:
    std::optional<int> result_;
};

} // namespace vx::window
