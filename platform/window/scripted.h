// The back end for tests: it plays a prepared user and lets the test read what the program showed.
//
//     ScriptedBackend user;                       // the process's back end while it lives
//     user.keys("1,5{Enter}").expect("1.50")      // each step is played when the program next waits
//         .click("Weiter").then([&] { EXPECT_EQ(user.text(3, 10, 6), "  1.50"); })
//         .keys("{Esc}").answer("Ja");
//     runTheProgram();
//     user.finish();
//
// With VESTRIX_SHOTS=/some/folder in the environment, every screen is also saved there as a PNG (docs/testing.md).
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window.h"

namespace vx::window {

/// The program and the script disagree. The text says how, and shows the screen.
struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The program waits for the user, but the script has no more steps.
struct ScriptEnded : ScriptError {
    using ScriptError::ScriptError;
};

/// What a dialog shows, or showed last.
struct DialogRecord {
    int id = 0;
    std::string title;
    std::map<int, std::string> texts;
    std::map<int, bool> enabled;
    std::map<int, std::vector<std::string>> entries;
    std::map<int, std::optional<int>> selections;
    std::optional<Icon> icon;
    Rect frame;
    /// Set by `Dialog::coverWithCanvas`.
    Rect covered;
    std::shared_ptr<Canvas> canvas;
    bool open = true;
    /// Whether the program has waited for an answer.
    bool modal = false;

    /// The title, the controls' texts and the text on the canvas, one to a line.
    std::string text() const;
};

struct DocumentRecord {
    std::string title;
    std::string markdown;
    std::string section;
};

/// The key presses that a text like "12{Enter}{Down*3}{Alt+w}" stands for. Names in braces: Enter, Esc, Backspace,
/// Tab, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1, F11, F12, Alt+x, Ctrl+x; "*n" repeats.
std::vector<KeyEvent> parseKeys(std::string_view keys);

/// Rows and columns count from 1; texts are UTF-8. Message boxes are recorded and need no answer; pauses are skipped.
class ScriptedBackend : public Backend {
public:
    ScriptedBackend();
    ~ScriptedBackend() override;

    // The script.

    /// Presses keys, see `parseKeys`. In a dialog, Enter is the default button and Esc cancels.
    ScriptedBackend& keys(std::string_view keys);
    /// Types a text as it stands, braces included.
    ScriptedBackend& type(std::string_view text);
    /// Presses and releases the left button in the middle of a cell, or on the first cell that shows `text`.
    ScriptedBackend& click(int row, int column);
    ScriptedBackend& click(std::string_view text);
    ScriptedBackend& clickPixel(Point at);
    ScriptedBackend& rightClick(int row, int column);
    /// One mouse action on a cell: for hovering, holding and dragging.
    ScriptedBackend& mouse(MouseAction action, int row, int column);
    /// Chooses a menu item, which must not be greyed.
    ScriptedBackend& menu(int command);
    /// Any event, such as `CloseEvent{}` or `TickEvent{}`.
    ScriptedBackend& send(const Event& event);
    /// Does nothing for a while: a wait with a time limit runs out, any other gets a tick.
    ScriptedBackend& idle(int times = 1);

    /// Presses a button of the open dialog, by id or by caption (without "&").
    ScriptedBackend& answer(int command);
    ScriptedBackend& answer(std::string_view caption);
    /// Selects an entry (from 0) of a list of the open dialog.
    ScriptedBackend& select(int control, int entry);
    /// Replaces the text of an edit control of the open dialog.
    ScriptedBackend& enter(int control, std::string_view text);

    /// Runs `look` when the program has dealt with the steps before and waits. Steps that it adds are played next.
    ScriptedBackend& then(std::function<void()> look);
    /// Throws `ScriptError` unless `shows(text)` at that point.
    ScriptedBackend& expect(std::string_view text);
    /// `count` random keys, clicks and drags, the same for the same seed. Dialogs that open get random answers.
    ScriptedBackend& random(unsigned seed, int count);

    /// Call after the program has returned: runs the looks that are left, and throws if input is left too.
    void finish();

    // What the program showed. All of it outlives the window.

    /// The main window's canvas, for its pixels.
    const Canvas& canvas() const;
    /// The text cells, rows without trailing blanks, each ended by a line break.
    std::string screen() const;
    /// One row without trailing blanks.
    std::string row(int row) const;
    /// Exactly `length` cells.
    std::string text(int row, int column, int length) const;
    /// Whether the open dialog, or without one the screen, shows the text.
    bool shows(std::string_view text) const;
    const std::string& title() const { return title_; }
    bool windowVisible() const { return windowVisible_; }
    bool menuItemEnabled(int command) const;

    const std::vector<Message>& messages() const { return messages_; }
    /// Every dialog so far, oldest first.
    const std::deque<DialogRecord>& dialogs() const { return dialogs_; }
    /// The newest open modal dialog; throws `ScriptError` when there is none.
    const DialogRecord& dialog() const;
    const std::vector<DocumentRecord>& documents() const { return documents_; }
    int beeps() const { return beeps_; }

    // The surroundings.

    /// The default is high enough for every resolution class.
    void setScreenSize(Size size) { screenSize_ = size; }
    /// While locked the clipboard can be neither read nor written.
    void lockClipboard(bool locked) { clipboardLocked_ = locked; }
    /// Canvases made from now on draw their letters with `typeface`, and `observer` sees the one in front whenever
    /// the program waits. This is how screenshots are taken.
    void observe(std::shared_ptr<Typeface> typeface, std::function<void(const Canvas&)> observer);

    Size screenSize() override { return screenSize_; }
    std::unique_ptr<Window> openWindow(const WindowSetup& setup) override;
    std::unique_ptr<Dialog> createDialog(const DialogTemplate& layout) override;
    void showMessage(const Message& message) override { messages_.push_back(message); }
    std::optional<std::string> clipboardText() override;
    bool clipboardHasText() override { return !clipboardText().value_or("").empty(); }
    bool setClipboardText(std::string_view text) override;
    void beep() override { ++beeps_; }
    void pause(std::chrono::milliseconds) override {}

private:
    class ScriptedWindow;
    class ScriptedDialog;
    struct Step;

    ScriptedBackend& add(Step step);
    void addRandomInput(const std::shared_ptr<std::mt19937>& dice, int count);
    void runLooks();
    Step nextInput(const Canvas* inFront);
    const TextGrid& grid() const { return canvas().grid(); }
    const DialogRecord* openDialog() const;
    std::string report(std::string_view problem) const;

    std::list<Step> steps_;
    std::list<Step>::iterator insertAt_; // the end, except while a look runs
    std::deque<Event> passedOver_;       // what happened to the main window while a dialog waited
    std::shared_ptr<Canvas> canvas_;
    std::string title_;
    bool windowVisible_ = false;
    std::map<int, bool> menuItems_;
    std::vector<Message> messages_;
    std::deque<DialogRecord> dialogs_;
    std::vector<DocumentRecord> documents_;
    int beeps_ = 0;
    Size screenSize_{1920, 1200};
    std::optional<std::string> clipboard_;
    bool clipboardLocked_ = false;
    std::shared_ptr<Typeface> typeface_;
    std::function<void(const Canvas&)> observer_;
    BackendScope scope_{*this};
};

} // namespace vx::window
