// The one interface to the window system. A process has one back end: Qt on the desktop, a script in tests.
// All calls come from the program's thread, and all texts are UTF-8.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/window/canvas.h"
#include "platform/window/dialog.h"
#include "platform/window/events.h"

namespace vx::window {

/// An item without a caption is a separator. A tab in the caption sets off the name of the shortcut.
struct MenuItem {
    int command = 0;
    std::string_view caption;
};

struct Menu {
    std::string_view caption;
    std::span<const MenuItem> items;
};

/// A wish for the letters of the masks. Their size always follows the cells.
struct Font {
    /// Where this is no installed family of fixed pitch, the back end's own font is taken.
    std::string family{};
    bool bold = false;
    bool operator==(const Font&) const = default;
};

struct WindowSetup {
    std::string title;
    Size size;
    TextGrid grid;
    std::span<const Menu> menus;
    std::optional<Icon> icon;
    bool visible = true;
    Font font{};
};

/// The program's window: a menu bar above a canvas of fixed size. Drawing shows by itself.
class Window {
public:
    virtual ~Window() = default;

    virtual Canvas& canvas() = 0;
    /// The next event, or nothing when the time runs out first.
    virtual std::optional<Event> waitEvent(Timeout timeout) = 0;
    virtual void enableMenuItem(int command, bool enabled) = 0;
    /// Moves the mouse pointer to a pixel of the canvas, where the desktop allows it. Raises no event.
    virtual void movePointer(Point to) = 0;
    /// Shows a Markdown text in a window of its own, at the heading `section` if it has one. Does not wait.
    virtual void showDocument(std::string_view title, std::string_view markdown, std::string_view section) = 0;
};

enum class MessageIcon { None, Information, Warning, Error };

struct Message {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const Message&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Size screenSize() = 0;
    /// Opens the main window, of which there is one at a time.
    virtual std::unique_ptr<Window> openWindow(const WindowSetup& setup) = 0;
    /// A dialog that belongs to the newest open dialog, or else to the main window.
    virtual std::unique_ptr<Dialog> createDialog(const DialogTemplate& layout) = 0;
    /// Shows a box with an OK button and waits for it. Needs no window.
    virtual void showMessage(const Message& message) = 0;

    /// Nothing when the clipboard holds no text.
    virtual std::optional<std::string> clipboardText() = 0;
    /// Quick enough to be asked at every clock tick.
    virtual bool clipboardHasText() = 0;
    /// False when the clipboard cannot be had.
    virtual bool setClipboardText(std::string_view text) = 0;
    virtual void beep() = 0;
    /// Gives the user time to read. Events stay queued.
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

/// The process's back end. Throws `std::logic_error` when none is installed.
Backend& backend();

/// Shows a message box; in a process without a back end the message goes to the standard error stream.
void showMessage(const Message& message);
/// Writes the message to the standard error stream.
void printMessage(const Message& message);
/// Sounds the beep, if the process has a back end.
void beep();

/// Makes a back end the process's own for as long as this object lives.
class BackendScope {
public:
    explicit BackendScope(Backend& backend);
    ~BackendScope();
    BackendScope(const BackendScope&) = delete;
    BackendScope& operator=(const BackendScope&) = delete;

private:
    Backend* previous_;
};

} // namespace vx::window
