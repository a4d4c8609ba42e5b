// Playing the script of the scripted back end, and reading what the program showed.
#include "platform/window/scripted.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/os/process.h"
#include "platform/os/system.h"
#include "platform/window/scripted_parts.h"

namespace vx::window {

// The window shares ownership of its canvas, so it keeps drawing into the same one even after
// openWindow has given the back end another. The back end itself is held by reference and must
// outlive the window.
class ScriptedBackend::ScriptedWindow : public Window {
public:
    explicit ScriptedWindow(ScriptedBackend& user) : user_(user), canvas_(user.canvas_) {}

    Canvas& canvas() override { return *canvas_; }

    std::optional<Event> waitEvent(Timeout timeout) override {
        // Events in passedOver_ go out first, in order, and use up no step of the script.
        if (!user_.passedOver_.empty()) {
            const Event event = user_.passedOver_.front();
            user_.passedOver_.pop_front();
            return event;
        }
        const Step step = user_.nextInput(canvas_.get());
        if (!step.onWindow)
            throw ScriptError(user_.report("no dialog is open, but the script goes on with " + step.name));
        const std::optional<Event> event = step.onWindow();
        // A step without an event counts as a timeout, with no real waiting. A caller that set no
        // timeout cannot be told so and gets a tick instead.
        return event || timeout ? event : TickEvent{};
    }

    void enableMenuItem(int command, bool enabled) override {
        // Commands that the menus lack are ignored; the subscript alone would add them.
        if (user_.menuItems_.contains(command))
            user_.menuItems_[command] = enabled;
    }

    void movePointer(Point /*to*/) override {}

    void showDocument(std::string_view title, std::string_view markdown, std::string_view section) override {
        user_.documents_.push_back({std::string(title), std::string(markdown), std::string(section)});
    }

private:
    ScriptedBackend& user_;
    std::shared_ptr<Canvas> canvas_;
};

ScriptedBackend::ScriptedBackend() : insertAt_(steps_.end()) {
    const std::optional<std::string> folder = os::environmentVariable("VESTRIX_SHOTS");
    if (!folder)
        return;
    const std::optional<os::SharedLibrary> module = os::SharedLibrary::load("screenshots");
    if (!module)
        throw ScriptError("VESTRIX_SHOTS is set, but the target \"screenshots\" is not built");
    module->function<void(ScriptedBackend&, const std::string&)>("take_screenshots")(*this, *folder);
}

ScriptedBackend::~ScriptedBackend() = default;

void ScriptedBackend::runLooks() {
    // The front is tested anew each round, so looks inserted there by a look are run as well.
    while (!steps_.empty() && steps_.front().look) {
        // Moved out first, because erase destroys the step while its function has yet to run.
        const std::function<void()> look = std::move(steps_.front().look);
        // While the look runs, insertAt_ stands before the remaining steps, so whatever is
        // inserted there is played next. Afterwards it returns to the end, also when the look
        // throws.
        insertAt_ = steps_.erase(steps_.begin());
        try {
            look();
        } catch (...) {
            insertAt_ = steps_.end();
            throw;
        }
        insertAt_ = steps_.end();
    }
}

ScriptedBackend::Step ScriptedBackend::nextInput(const Canvas* inFront) {
    // The observer comes before the looks, so it gets the picture even if one of them throws.
    if (observer_ && inFront)
        observer_(*inFront);
    runLooks();
    if (steps_.empty())
        throw ScriptEnded(report("the program waits for the user, but the script has ended"));
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

void ScriptedBackend::finish() {
    if (observer_ && canvas_)
        observer_(*canvas_);
    // These go first, so that looks queued behind them still run. Any step left after that is an
    // error.
    steps_.remove_if([](const Step& step) { return step.dispensable; });
    runLooks();
    if (!steps_.empty())
        throw ScriptError(report("the program has ended, but the script goes on with " + steps_.front().name));
}

std::string ScriptedBackend::report(std::string_view problem) const {
    std::string text = std::string(problem) + "\n";
    // The test is needed because screen() without a canvas would call report again, endlessly. For
    // the same reason openDialog() is used below and not dialog().
    if (canvas_)
        text += "--- screen\n" + screen();
    if (const DialogRecord* const open = openDialog())
        text += "--- dialog " + std::to_string(open->id) + "\n" + open->text();
    for (const Message& message : messages_)
        text += "--- message box " + message.caption + ": " + message.text + "\n";
    return text;
}

const Canvas& ScriptedBackend::canvas() const {
    if (!canvas_)
        throw ScriptError(report("the program has opened no window"));
    return *canvas_;
}

std::string ScriptedBackend::screen() const {
    std::string lines;
    for (const std::string& row : canvas().textRows())
        lines += std::string(trimRight(row)) + '\n';
    return lines;
}

std::string ScriptedBackend::row(int row) const {
    // Rows count from 1; row 0 becomes a huge index, for which at() throws as it does for a row
    // past the end.
    return std::string(trimRight(canvas().textRows().at(row - 1)));
}

std::string ScriptedBackend::text(int row, int column, int length) const {
    // Decoding first makes the column count characters and not bytes: in "Größe 5" the 5 is column
    // 7 but byte 9. A length past the end is cut short, while a start past it throws.
    return encodeUtf8(decodeUtf8(canvas().textRows().at(row - 1)).substr(column - 1, length));
}

bool ScriptedBackend::shows(std::string_view text) const {
    // While a modal dialog is open only its text is searched, not the screen behind it.
    const DialogRecord* const open = openDialog();
    return (open ? open->text() : screen()).find(text) != text.npos;
}

bool ScriptedBackend::menuItemEnabled(int command) const {
    return menuItems_.contains(command) && menuItems_.at(command);
}

const DialogRecord* ScriptedBackend::openDialog() const {
    // Searched from the back, so that of several open modal dialogs the one added last is taken.
    const auto newest = std::find_if(dialogs_.rbegin(), dialogs_.rend(),
                                     [](const DialogRecord& dialog) { return dialog.open && dialog.modal; });
    return newest == dialogs_.rend() ? nullptr : &*newest;
}

const DialogRecord& ScriptedBackend::dialog() const {
    if (!openDialog())
        throw ScriptError(report("no dialog is open"));
    return *openDialog();
}

// A typeface given here reaches only windows opened later, since a canvas takes its typeface at
// construction.
void ScriptedBackend::observe(std::shared_ptr<Typeface> typeface, std::function<void(const Canvas&)> observer) {
    typeface_ = std::move(typeface);
    observer_ = std::move(observer);
}

std::unique_ptr<Window> ScriptedBackend::openWindow(const WindowSetup& setup) {
    // Must come before the window is made, because its constructor copies canvas_. At scale 1
    // device pixels and canvas pixels are the same.
    canvas_ = std::make_shared<Canvas>(setup.size, setup.grid, 1, typeface_);
    title_ = setup.title;
    windowVisible_ = setup.visible;
    passedOver_.clear();
    menuItems_.clear();
    // An item with an empty caption starts out disabled.
    for (const Menu& menu : setup.menus)
        for (const MenuItem& item : menu.items)
            menuItems_[item.command] = !item.caption.empty();
    return std::make_unique<ScriptedWindow>(*this);
}

std::unique_ptr<Dialog> ScriptedBackend::createDialog(const DialogTemplate& layout) {
    return std::make_unique<ScriptedDialog>(*this, layout);
}

std::optional<std::string> ScriptedBackend::clipboardText() {
    return clipboardLocked_ ? std::nullopt : clipboard_;
}

bool ScriptedBackend::setClipboardText(std::string_view text) {
    // While the clipboard is locked the old text stays and the caller gets false.
    if (!clipboardLocked_)
        clipboard_ = text;
    return !clipboardLocked_;
}

} // namespace vx::window
