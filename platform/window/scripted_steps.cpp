// Writing the script of the scripted back end.
#include <charconv>

#include "base/code_page.h"
#include "platform/window/scripted_parts.h"

namespace vx::window {
namespace {

// Read in both directions: namedKey looks up the key for a name, describe the name for a key.
// Names must match exactly, including case.
constexpr std::pair<std::string_view, Key> keyNames[] = {
    {"Enter", Key::Enter}, {"Esc", Key::Escape},  {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},     {"Up", Key::Up},       {"Down", Key::Down},
    {"Left", Key::Left},   {"Right", Key::Right}, {"Home", Key::Home},
    {"End", Key::End},     {"PgUp", Key::PageUp}, {"PgDn", Key::PageDown},
    {"Ins", Key::Insert},  {"Del", Key::Delete},  {"F1", Key::F1},
    {"F11", Key::F11},     {"F12", Key::F12}};

KeyEvent namedKey(std::string_view name) {
    for (const auto& [known, key] : keyNames)
        if (name == known)
            return {key};
    // For "Alt+w" the modifier is "Alt" and the rest is "+w", whose second character is the key.
    // Without a plus sign the whole name becomes the modifier and the rest is empty, so the check
    // below throws. Decoding first lets a letter like "ä" count as one character.
    const std::string_view modifier = name.substr(0, name.find('+'));
    const std::u32string rest = decodeUtf8(name.substr(modifier.size()));
    if ((modifier != "Alt" && modifier != "Ctrl") || rest.size() != 2)
        throw ScriptError("unknown key {" + std::string(name) + "}");
    return {.character = rest[1], .control = modifier == "Ctrl", .alt = modifier == "Alt"};
}

std::string describe(const Event& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    if (!key)
        return std::holds_alternative<MouseEvent>(event) ? "a mouse action" : "an event for the main window";
    for (const auto& [name, known] : keyNames)
        if (key->key == known)
            return "{" + std::string(name) + "}";
    return "the key \"" + encodeUtf8({&key->character, 1}) + '"';
}

/// The second half of a click or drag, which still reaches the main window when the first half opened a dialog.
bool followsPress(MouseAction action) {
    return action == MouseAction::LeftUp || action == MouseAction::Drag;
}

/// What a user at the masks types: mostly numbers and the keys that move on, rarely the ones that leave.
const std::vector<KeyEvent>& likelyKeys() {
    // Parsed once, on first use. Repeats act as weights, because entries are drawn evenly: Enter
    // stands here 24 times and Esc once, so Enter comes about 24 times as often.
    static const std::vector<KeyEvent> keys =
        parseKeys("00111222334455667789,.-+ eEjJnNlLsSwWgGaxä*?\\\"{Enter*24}{Down*6}{Up*4}{Tab*2}{Left}{Right}{Home}"
                  "{End}{Ins}{Del}{Backspace*2}{PgDn*3}{PgUp*2}{Esc}{F1}{F11}{F12}{Ctrl+c}{Ctrl+v}{Ctrl+l}");
    return keys;
}

} // namespace

// Alternates between plain text up to the next brace and one braced name, until nothing is left. A
// literal opening brace can't be written here; type() takes it.
std::vector<KeyEvent> parseKeys(std::string_view keys) {
    std::vector<KeyEvent> events;
    while (!keys.empty()) {
        const std::string_view plain = keys.substr(0, keys.find('{'));
        for (const char32_t character : decodeUtf8(plain))
            events.push_back({.character = character});
        keys.remove_prefix(plain.size());
        if (keys.empty())
            break;
        const std::size_t close = keys.find('}');
        if (close == keys.npos)
            throw ScriptError("unclosed brace in " + std::string(keys));
        const std::string_view braced = keys.substr(1, close - 1);
        const std::string_view name = braced.substr(0, braced.find('*'));
        std::size_t count = 1;
        // In "Down*3" the name has four characters, so the number is read from the fifth index on
        // and gives 3. If no number can be read, count keeps its 1. "*0" adds no events, but the
        // name is still checked.
        if (name.size() < braced.size())
            std::from_chars(braced.data() + name.size() + 1, braced.data() + braced.size(), count);
        events.insert(events.end(), count, namedKey(name));
        keys.remove_prefix(close + 1);
    }
    return events;
}

ScriptedBackend& ScriptedBackend::add(Step step) {
    // Inserting into a list leaves its iterators valid, so successive steps line up in front of
    // insertAt_ in the order they were added. While a look runs, its steps thus come before the
    // rest of the script.
    steps_.insert(insertAt_, std::move(step));
    return *this;
}

ScriptedBackend& ScriptedBackend::send(const Event& event) {
    Step step{.name = describe(event), .onWindow = [event] { return event; }};
    // Only the plain key matches; Enter with Ctrl or Alt differs and gets no meaning in a dialog.
    // Keys without such a meaning make waitCommand throw.
    if (event == Event{KeyEvent{Key::Enter}})
        step.onDialog = [](ScriptedDialog& dialog) { return dialog.pressDefault(); };
    else if (event == Event{KeyEvent{Key::Escape}} || event == Event{CloseEvent{}})
        step.onDialog = [](ScriptedDialog&) { return cancelCommand; };
    else if (const auto* mouse = std::get_if<MouseEvent>(&event))
        step.dispensable = followsPress(mouse->action);
    return add(std::move(step));
}

ScriptedBackend& ScriptedBackend::keys(std::string_view keys) {
    // Each key is a step of its own, so the program can redraw or open a dialog between two of
    // them.
    for (const KeyEvent& key : parseKeys(keys))
        send(key);
    return *this;
}

ScriptedBackend& ScriptedBackend::type(std::string_view text) {
    for (const char32_t character : decodeUtf8(text))
        send(KeyEvent{.character = character});
    return *this;
}

ScriptedBackend& ScriptedBackend::mouse(MouseAction action, int row, int column) {
    // The cell is turned into pixels only when the step is played, because the grid belongs to the
    // canvas in use at that time. The script can therefore be written before the window exists.
    const auto event = [=, this] { return Event{MouseEvent{action, grid().centreOf(row, column)}}; };
    return add({.name = "a mouse action in row " + std::to_string(row) + ", column " + std::to_string(column),
                .onWindow = event,
                .dispensable = followsPress(action)});
}

ScriptedBackend& ScriptedBackend::click(int row, int column) {
    return mouse(MouseAction::LeftDown, row, column).mouse(MouseAction::LeftUp, row, column);
}

ScriptedBackend& ScriptedBackend::click(std::string_view text) {
    // The search is a look, so it sees the screen as it is when its turn comes. The click it adds
    // is played directly afterwards, before the steps written later. The text is copied, since the
    // caller's view may be gone by then.
    return then([this, text = std::string(text)] {
        const std::vector<std::string> rows = canvas().textRows();
        for (int row = 0; row < std::ssize(rows); ++row)
            if (const std::size_t column = decodeUtf8(rows[row]).find(decodeUtf8(text)); column != text.npos) {
                click(row + 1, static_cast<int>(column) + 1);
                return;
            }
        throw ScriptError(report("there is no \"" + text + "\" to click on"));
    });
}

ScriptedBackend& ScriptedBackend::clickPixel(Point at) {
    return send(MouseEvent{MouseAction::LeftDown, at}).send(MouseEvent{MouseAction::LeftUp, at});
}

ScriptedBackend& ScriptedBackend::rightClick(int row, int column) {
    return mouse(MouseAction::RightDown, row, column).mouse(MouseAction::RightUp, row, column);
}

ScriptedBackend& ScriptedBackend::menu(int command) {
    const std::string name = "menu item " + std::to_string(command);
    const auto event = [=, this] {
        // Checked when the step is played, so earlier steps may still enable the item.
        if (!menuItemEnabled(command))
            throw ScriptError(report(name + " is greyed or missing"));
        return Event{MenuEvent{command}};
    };
    return add({.name = name, .onWindow = event});
}

ScriptedBackend& ScriptedBackend::idle(int times) {
    // The missing event is what lets time pass. Zero or a negative number adds no step.
    for (int time = 0; time < times; ++time)
        add({.name = "a pause", .onWindow = [] { return std::nullopt; }, .dispensable = true});
    return *this;
}

ScriptedBackend& ScriptedBackend::answer(int command) {
    return add({.name = "the answer " + std::to_string(command),
                .onDialog = [command](ScriptedDialog& dialog) { return dialog.press(command); }});
}

ScriptedBackend& ScriptedBackend::answer(std::string_view caption) {
    // The caption is copied into the step, which is played long after the caller's view may have
    // ended.
    const auto press = [caption = std::string(caption)](ScriptedDialog& dialog) { return dialog.press(caption); };
    return add({.name = "the answer \"" + std::string(caption) + '"', .onDialog = press});
}

ScriptedBackend& ScriptedBackend::select(int control, int entry) {
    // The selection itself ends the dialog's wait with the control's id, so a following answer is
    // taken only when the program waits again.
    return add({.name = "a selection in a dialog",
                .onDialog = [=](ScriptedDialog& dialog) { return dialog.select(control, entry); }});
}

ScriptedBackend& ScriptedBackend::enter(int control, std::string_view text) {
    const auto edit = [control, text = std::string(text)](ScriptedDialog& dialog) {
        dialog.setText(control, text);
        // Gives no command, so the dialog goes on waiting and the program finds the new text when
        // it next reads the control.
        return std::nullopt;
    };
    return add({.name = "an entry in a dialog", .onDialog = edit});
}

ScriptedBackend& ScriptedBackend::then(std::function<void()> look) {
    return add({.look = std::move(look)});
}

ScriptedBackend& ScriptedBackend::expect(std::string_view text) {
    return then([this, text = std::string(text)] {
        if (!shows(text))
            throw ScriptError(report("expected to see \"" + text + '"'));
    });
}

ScriptedBackend& ScriptedBackend::random(unsigned seed, int count) {
    // The generator is shared, not copied: the steps are copyable function objects, and copies
    // with their own generator would repeat the same numbers.
    addRandomInput(std::make_shared<std::mt19937>(seed), count);
    return *this;
}

// Each action is drawn when it is due, because only then is it known whether a dialog waits.
void ScriptedBackend::addRandomInput(const std::shared_ptr<std::mt19937>& dice, int count) {
    if (count <= 0)
        return;
    const auto below = [dice](std::size_t limit) { return static_cast<int>((*dice)() % limit); };
    // Braced initialisers are evaluated from left to right, so x is always drawn before y and a
    // seed gives the same points with every compiler.
    const auto anywhere = [below, this] { return Point{below(canvas().size().width), below(canvas().size().height)}; };
    const auto act = [=, this] {
        // Without a dialog, 0 to 77 is a likely key, 78 to 82 Alt with a letter, 83 to 91 a click,
        // 92 and 93 a drag, 94 to 96 a mouse move, 97 a right release, and 98 or 99 a pause. The
        // number is drawn even when a dialog is open.
        const int percent = below(100);
        if (openDialog()) {
            // The answer is drawn when the dialog takes the step, from the lists and buttons it
            // has then.
            add({.onDialog = [dice](ScriptedDialog& dialog) { return dialog.actAtRandom(*dice); }});
        } else if (percent < 78) {
            send(likelyKeys()[below(likelyKeys().size())]);
        } else if (percent < 83) {
            send(KeyEvent{.character = static_cast<char32_t>(U'a' + below(26)), .alt = true});
        } else if (percent < 92) {
            clickPixel(anywhere());
        } else if (percent < 94) {
            for (const MouseAction action : {MouseAction::LeftDown, MouseAction::Drag, MouseAction::LeftUp})
                send(MouseEvent{action, anywhere()});
        } else if (percent < 98) {
            send(MouseEvent{percent < 97 ? MouseAction::Move : MouseAction::RightUp, anywhere()});
        } else {
            idle();
        }
        // Added after the input above, so that input is played before the next draw. One call
        // leads to the next until count reaches 0, and an answer to a dialog uses up one of the
        // count as well.
        addRandomInput(dice, count - 1);
    };
    // Dispensable, because random input may well make the program end before the count is used up.
    add({.look = act, .dispensable = true});
}

} // namespace vx::window
