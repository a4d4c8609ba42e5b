// Keys as DOS scan codes and characters, and the shortcuts of the frame menu.
#include "framework/shell/keys.h"

#include "base/code_page.h"
#include "base/text.h"

namespace vx {
namespace {

using window::Key;

// One row of the table that translateKey searches by `key`. Codes and kind go into the event as
// they stand, except for Ctrl with Right.
struct NamedKey {
    Key key;
    EventKind kind;
    int scan;
    int character;
    bool repeats;
};

// Enter, Escape and Backspace travel as characters; the other rows have character 0, so their scan
// code alone tells them apart.
constexpr NamedKey namedKeys[] = {
    {Key::Enter, EventKind::Character, 28, 13, false},
    {Key::Escape, EventKind::Character, 1, 27, false},
    {Key::Backspace, EventKind::Character, 14, 8, false},
    {Key::Tab, EventKind::Extended, scan::tab, 0, false},
    {Key::F1, EventKind::Extended, scan::f1, 0, false},
    {Key::Home, EventKind::Extended, scan::home, 0, true},
    {Key::Up, EventKind::Extended, scan::up, 0, true},
    {Key::PageUp, EventKind::Extended, scan::pageUp, 0, true},
    {Key::Left, EventKind::Extended, scan::left, 0, true},
    {Key::Right, EventKind::Extended, scan::right, 0, true},
    {Key::End, EventKind::Extended, scan::end, 0, true},
    {Key::Down, EventKind::Extended, scan::down, 0, true},
    {Key::PageDown, EventKind::Extended, scan::pageDown, 0, true},
    {Key::Insert, EventKind::Extended, scan::insert, 0, true},
    {Key::Delete, EventKind::Extended, scan::erase, 0, true},
};

// Neighbouring keys have consecutive scan codes, so a row needs only the code of its first key.
struct KeyboardRow {
    std::string_view keys;
    int firstAltScan;
};

constexpr KeyboardRow keyboardRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}, {"1234567890-", 120}};

// The letter must be lower case, because findShortcut lowers the typed one before it compares.
constexpr window::KeyEvent control(char32_t letter) {
    return {.character = letter, .control = true};
}

constexpr Shortcut shortcuts[] = {
    {{Key::F11}, MenuCommand::Save, false},
    {{Key::F12}, MenuCommand::CurrentProject, true},
    {control(U'c'), MenuCommand::Copy, true},
    {control(U'v'), MenuCommand::Paste, true},
    {control(U'l'), MenuCommand::LoadTransfer, false},
    {control(U'i'), MenuCommand::LoadTransferHelp, false},
};

std::optional<ShellEvent> translateCharacter(const window::KeyEvent& key) {
    constexpr char32_t deleteCharacter = 127;
    const std::optional<char> dos = dosCharacter(key.character);
    // Ctrl combinations end here: those in `shortcuts` have been tried before, and the others must
    // not type their letter into a field.
    if (!dos || key.character < U' ' || key.character == deleteCharacter || key.control || key.repeated)
        return std::nullopt;
    // A plain char may be negative: byte 0x84 has to become 132, not -124.
    const int character = static_cast<unsigned char>(*dos);
    if (!key.alt)
        return ShellEvent{EventKind::Character, 0, character};
    const int scan = altScanCode(*dos);
    return scan == 0 ? std::nullopt : std::optional(ShellEvent{EventKind::Alt, scan, character});
}

} // namespace

int altScanCode(char character) {
    const std::string letter = lowerCase({&character, 1});
    // For 'S' the second row matches at index 1, which gives 30 + 1 = 31; '0' is at index 9 of the
    // last row, which gives 129.
    for (const KeyboardRow& row : keyboardRows)
        if (const std::size_t index = row.keys.find(letter); index != row.keys.npos)
            return row.firstAltScan + static_cast<int>(index);
    return 0;
}

std::optional<ShellEvent> translateKey(const window::KeyEvent& key) {
    if (key.key == Key::Character)
        return translateCharacter(key);
    const auto named = std::ranges::find(namedKeys, key.key, &NamedKey::key);
    // A held Enter or Escape counts once, while a held arrow key goes on producing events.
    if (named == std::end(namedKeys) || key.alt || (key.repeated && !named->repeats))
        return std::nullopt;
    // Right is the only key with a code of its own under Ctrl; Ctrl+Left gives the same event as
    // Left.
    return ShellEvent{named->kind, key.control && key.key == Key::Right ? scan::controlRight : named->scan,
                      named->character};
}

std::optional<Shortcut> findShortcut(window::KeyEvent key) {
    // With Caps Lock on, Ctrl+C may arrive as 'C': 67 + 32 = 99, which is the 'c' of the table.
    if (key.character >= U'A' && key.character <= U'Z')
        key.character += U'a' - U'A';
    const auto found = std::ranges::find(shortcuts, key, &Shortcut::key);
    return found == std::end(shortcuts) ? std::nullopt : std::optional(*found);
}

} // namespace vx
