// The dialogs of the scripted back end.
#include "base/text.h"
#include "platform/window/scripted_parts.h"

namespace vx::window {
namespace {

// Turns layout units into pixels: a layout of 100 by 60 units gets a frame of 200 by 120 pixels.
constexpr int pixelsPerUnit = 2;

std::string withoutHotMark(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

} // namespace

// The maps are walked by ascending control id, so the lines need not follow the order in the
// layout. Canvas rows come last, without trailing blanks.
std::string DialogRecord::text() const {
    std::string lines = title + '\n';
    for (const auto& [control, text] : texts)
        lines += withoutHotMark(text) + '\n';
    for (const auto& [control, list] : entries)
        for (const std::string& entry : list)
            lines += entry + '\n';
    if (canvas)
        for (const std::string& row : canvas->textRows())
            lines += std::string(trimRight(row)) + '\n';
    return lines;
}

// Members are initialised in the order of their declaration, so parentFrame_ is worked out before
// record_ adds this dialog to the deque, and the lookup can't find the dialog itself. Adding to
// the end of a deque leaves references to its elements valid, so record_ survives later dialogs.
ScriptedBackend::ScriptedDialog::ScriptedDialog(ScriptedBackend& user, const DialogTemplate& layout)
    : user_(user), controls_(layout.controls.begin(), layout.controls.end()),
      parentFrame_(user.openDialog() ? user.openDialog()->frame
                                     : Rect::at({}, user.canvas_ ? user.canvas_->size() : user.screenSize_)),
      record_(user.dialogs_.emplace_back()) {
    record_.id = layout.id;
    record_.title = layout.title;
    record_.frame = Rect::at({}, {layout.size.width * pixelsPerUnit, layout.size.height * pixelsPerUnit});
    for (const Control& control : controls_) {
        std::string& text = record_.texts[control.id]; // the controls without an id share one entry
        // Texts "Name" and "Ort" under one id are kept as "Name\nOrt", so both can still be found
        // in the record.
        text += (text.empty() ? "" : "\n") + std::string(control.text);
        record_.enabled[control.id] = true;
    }
}

void ScriptedBackend::ScriptedDialog::setText(int control, std::string_view text) {
    // The constructor entered every id of the layout. Others are ignored, because the index
    // operator would add them and they would turn up in the record's text.
    if (record_.texts.contains(control))
        record_.texts[control] = text;
}

std::string ScriptedBackend::ScriptedDialog::text(int control) const {
    return record_.texts.contains(control) ? record_.texts[control] : "";
}

void ScriptedBackend::ScriptedDialog::setEntries(int control, const std::vector<std::string>& entries,
                                                 std::optional<int> selected) {
    record_.entries[control] = entries;
    // An empty optional compares as less than 0 and so stays empty. With three entries, 2 is kept,
    // while 3 and -1 become no selection.
    record_.selections[control] = selected >= 0 && selected < std::ssize(entries) ? selected : std::nullopt;
}

std::optional<int> ScriptedBackend::ScriptedDialog::selection(int control) const {
    return record_.selections.contains(control) ? record_.selections[control] : std::nullopt;
}

Canvas& ScriptedBackend::ScriptedDialog::coverWithCanvas(Rect area) {
    record_.covered = area;
    // The record shares ownership, so the picture can be read after the dialog is gone. A further
    // call replaces it.
    record_.canvas = std::make_shared<Canvas>(area.size(), TextGrid{user_.grid().cell}, 1, user_.typeface_);
    return *record_.canvas;
}

int ScriptedBackend::ScriptedDialog::waitCommand() {
    // Set before the first step is fetched, so the record already counts as modal while the script
    // is being read.
    record_.modal = true;
    for (;;) {
        const Step step = user_.nextInput(record_.canvas.get());
        if (step.onDialog) {
            // A step without a command, such as a text entry, keeps the loop waiting. A button or
            // a list selection ends it.
            if (const auto command = step.onDialog(*this))
                return *command;
        } else if (step.dispensable) {
            // If a click's press opened this dialog, its release arrives here and is kept for the
            // main window. A pause gives no event and is dropped.
            if (const auto event = step.onWindow())
                user_.passedOver_.push_back(*event);
        } else {
            throw ScriptError(user_.report("a dialog waits for an answer, but the script goes on with " + step.name));
        }
    }
}

std::vector<Control> ScriptedBackend::ScriptedDialog::buttons() const {
    std::vector<Control> buttons;
    // Visibility comes from the layout, but the enabled state from the record, so later calls of
    // setEnabled count.
    for (const Control& control : controls_)
        if ((control.kind == ControlKind::Button || control.kind == ControlKind::DefaultButton) && control.visible &&
            record_.enabled[control.id])
            buttons.push_back(control);
    return buttons;
}

int ScriptedBackend::ScriptedDialog::press(int command) const {
    // Cancelling needs no button, since a dialog can also be left with Esc.
    if (command != cancelCommand && std::ranges::count(buttons(), command, &Control::id) == 0)
        throw ScriptError(user_.report("the dialog has no enabled button " + std::to_string(command)));
    return command;
}

int ScriptedBackend::ScriptedDialog::press(std::string_view caption) const {
    for (const Control& button : buttons())
        if (withoutHotMark(text(button.id)) == caption)
            return button.id;
    throw ScriptError(user_.report("the dialog has no enabled button \"" + std::string(caption) + '"'));
}

int ScriptedBackend::ScriptedDialog::pressDefault() const {
    const std::vector<Control> all = buttons();
    const auto marked = std::ranges::find(all, ControlKind::DefaultButton, &Control::kind);
    // A disabled default button is not in the list; then the first enabled button is taken, and
    // without any button the dialog is cancelled.
    return marked != all.end() ? marked->id : all.empty() ? cancelCommand : all.front().id;
}

int ScriptedBackend::ScriptedDialog::select(int control, int entry) {
    // A control without entries counts as an empty list, so every index is refused.
    if (entry < 0 || entry >= std::ssize(record_.entries[control]))
        throw ScriptError(user_.report("list " + std::to_string(control) + " has no entry " + std::to_string(entry)));
    record_.selections[control] = entry;
    // The control's id serves as the command, so waitCommand returns and the program can react to
    // the selection.
    return control;
}

int ScriptedBackend::ScriptedDialog::actAtRandom(std::mt19937& dice) {
    // Lists are tried by ascending id, each non-empty one with a chance of about one in four, and
    // the first hit ends the turn.
    for (const auto& [control, entries] : record_.entries)
        if (!entries.empty() && dice() % 4 == 0)
            return select(control, static_cast<int>(dice() % entries.size()));
    const std::vector<Control> all = buttons();
    // The extra outcome means cancel: with two buttons each of the three choices is about equally
    // likely, and with none the result is 0, which cancels.
    const std::size_t choice = dice() % (all.size() + 1);
    return choice < all.size() ? all[choice].id : cancelCommand;
}

} // namespace vx::window
