// Numeric and text fields on top of the line editor; buttons and the page button.
#include "framework/fields/field.h"
#include "base/error.h"

#include "base/code_page.h"
#include "base/text.h"
#include "framework/fields/events.h"
#include "framework/fields/line_editor.h"
#include "framework/lists/list_view.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vx {
namespace {

// A button of one letter and a blank shows the letter centred.
constexpr int centredLetterOffset = 4;
// The one reason why a text field refuses a text.
constexpr std::string_view textRefusal = "Eintrag aus der Liste erwartet";

// The list starts three columns to the right of the field, in the same row. Its width of 6 is the
// length of both entry texts, and the values 1 and 0 are what the field stores.
ChoiceList yesNoList(Cell field) {
    return {.entries = {{.text = "  JA  ", .value = 1}, {.text = " NEIN ", .value = 0}},
            .origin = {field.row, field.column + 3},
            .width = 6};
}

LineSetup lineOf(const NumberField& field) {
    const NumberFormat format(field.format);
    // A yes/no field gets the JA/NEIN list whatever list it was given.
    LineSetup line{.cell = field.cell,
                   .text = format.show(field.value),
                   .number = format,
                   .yesNo = field.yesNo,
                   .help = field.help,
                   .list = field.yesNo ? yesNoList(field.cell) : field.list};
    // Only a value that the entry would not change is shown as that entry.
    constexpr float sameValue = 0.0001F;
    // A hit from the lookup is not enough to preselect an entry: were an entry of value 2 found
    // for a field value of 2.3, the difference of 0.3 would leave the line without a selection. A
    // list that takes marks has no single chosen entry at all.
    const auto entry = Lmpuln(line.list, field.value);
    if (entry && !line.list.takesMarks() && std::abs(line.list.entries[*entry].value - field.value) < sameValue)
        line.selected = entry;
    return line;
}

LineSetup lineOf(const TextField& field) {
    // These checks run before anything is drawn. A length of 0 is refused, but row 0 and column 0
    // pass; `awaitClick` needs that, as it gives no cell.
    if (field.length <= 0)
        throw Error("*F*ALFEIN: NCH<0");
    if (field.cell.column < 0)
        throw Error("*F*ALFEIN: NSPALT<0");
    if (field.cell.row < 0)
        throw Error("*F*ALFEIN: NZEIL<0");
    // The text gets the field's length first, so the line and the search for the selected entry
    // work on the same padded form.
    const std::string text = padded(field.text, field.length);
    return {.cell = field.cell,
            .text = text,
            .help = field.help,
            .list = field.list,
            .selected = field.list.takesMarks() ? std::nullopt : Lmpuls(field.list, text)};
}

void show(Screen& screen, const LineSetup& line, Ink ink) {
    drawLine(screen, line, ink);
    if (line.list.inMask && !line.list.entries.empty())
        ListView(screen, line.list, line.selected);
}

/// A limit as the status line names it: with a decimal comma, and no more digits than it needs.
std::string limitText(float limit) {
    constexpr int longest = 12; // beyond, an exponent reads better
    // The longest fixed form of a float, a tiny negative number with all its digits, needs about
    // 50 characters, so the conversion cannot run out of room and its error code is not looked at.
    std::array<char, 64> buffer{};
    std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), limit, std::chars_format::fixed).ptr);
    if (std::ssize(text) > longest) {
        text.assign(buffer.data(),
                    std::to_chars(buffer.begin(), buffer.end(), limit, std::chars_format::scientific).ptr);
        // A plus sign goes together with the "e", while a minus stays: "1e+15" becomes "1E15", and
        // "1e-15" becomes "1E-15".
        text.replace(text.find('e'), text[text.find('e') + 1] == '+' ? 2 : 1, "E");
    }
    std::ranges::replace(text, '.', ',');
    return text;
}

// Builds the sentence from the limits that the mask really set; one left at `numberLimit` counts
// as open and is not named. An integer field with limits 1 and 10 gives "Ganze Zahl zwischen 1 und
// 10 erwartet".
std::string rangeRefusal(const NumberField& field, bool integer) {
    const std::string number = integer ? "Ganze Zahl " : "Zahl ";
    const bool lower = field.minimum > -numberLimit;
    const bool upper = field.maximum < numberLimit;
    if (lower && upper)
        return number + "zwischen " + limitText(field.minimum) + " und " + limitText(field.maximum) + " erwartet";
    if (lower)
        return number + "nicht kleiner als " + limitText(field.minimum) + " erwartet";
    return number + "nicht größer als " + limitText(field.maximum) + " erwartet";
}

/// What a confirmed line is worth to its field: the value, or why the field refuses it.
struct Verdict {
    std::optional<float> value;
    std::string refusal{}; ///< one German sentence, when there is no value
};

/// Whether the field takes `value`, typed or its default. A chosen entry is in the list, and enabled, already.
Verdict allowedValue(const NumberField& field, const LineSetup& line, float value, bool chosen) {
    // The limits bind a chosen entry too: being in the list does not excuse a value outside the
    // range.
    if (value < field.minimum || value > field.maximum)
        return {std::nullopt, rangeRefusal(field, line.number->isInteger())};
    // A yes/no field is held to its list even without `mustMatch`. For other fields an empty list
    // demands nothing, since otherwise no value could be accepted.
    const bool mustMatch = line.yesNo || (line.list.mustMatch && !line.list.entries.empty());
    if (mustMatch && !chosen && !Lmpuln(line.list, value))
        return {std::nullopt, "Wert aus der Liste erwartet"};
    return {value};
}

Verdict acceptedValue(const NumberField& field, const LineSetup& line, const LineResult& result) {
    // Tab and "+" take the default, which is a value from elsewhere (a table's previous row): it may be an entry that
    // this field's list has disabled.
    if (result.wantsDefault)
        return allowedValue(field, line, field.defaultValue, false);
    // In a list with marks the choice lies in the marks and not in the number, so the field's
    // value comes back unchanged and unchecked.
    if (line.list.takesMarks())
        return {field.value};
    const NumberFormat& format = *line.number;
    // A chosen entry takes the same way through text as a typed number, so that the result has
    // just the digits shown: with two decimals, an entry of 1.234 yields 1.23.
    const std::string text = result.entry ? format.show(line.list.entries[*result.entry].value) : result.text;
    const auto value = format.read(text);
    if (!value)
        return {std::nullopt, format.refusal(text)};
    return allowedValue(field, line, *value, result.entry.has_value());
}

// Returns the text in the field's length, or nothing when the field refuses it. Marks keep the old
// text and a chosen entry gives its code; only a typed or default text is compared with the list.
std::optional<std::string> acceptedText(const TextField& field, const LineResult& result) {
    const ChoiceList& list = field.list;
    if (list.takesMarks())
        return padded(field.text, field.length);
    if (result.entry)
        return padded(list.entries[*result.entry].code, field.length);
    const std::string text = padded(result.wantsDefault ? field.defaultText : result.text, field.length);
    // Both sides are compared in padded form, so in a field of length 3 a typed "AB" matches the
    // code "AB". Disabled entries do not count as a match.
    const auto isText = [&](const ChoiceEntry& entry) {
        return !entry.disabled && padded(entry.code, field.length) == text;
    };
    if (list.mustMatch && !list.entries.empty() && std::ranges::none_of(list.entries, isText))
        return std::nullopt;
    return text;
}

/// While it lives, Ctrl+L runs the dialog of the field's own binding, if it has one.
class BindingScope {
public:
    // Keeps a copy of the present hook before replacing it. Without a binding the hook stays as it
    // is, so one set further out remains in force. `hook_` must be declared before `outer_`, which
    // is initialised from it.
    BindingScope(Shell& shell, LoadBinding* binding) : hook_(shell.hooks().loadTransfer), outer_(hook_) {
        if (binding)
            hook_ = [binding] { return binding->choose(); };
    }
    // A copy would put the outer hook back a second time when it ends, so copying is forbidden.
    BindingScope(const BindingScope&) = delete;
    BindingScope& operator=(const BindingScope&) = delete;
    ~BindingScope() { hook_.swap(outer_); }

private:
    // A reference into the shell's hooks, so the shell has to outlive the scope.
    decltype(ShellHooks::loadTransfer)& hook_;
    decltype(ShellHooks::loadTransfer) outer_;
};

} // namespace

CellRect areaOf(const NumberField& field) {
    // Building the format also checks it, so a bad format throws here as well.
    return {field.cell.row, field.cell.column, 1, NumberFormat(field.format).width()};
}

CellRect areaOf(const TextField& field) {
    return {field.cell.row, field.cell.column, 1, field.length};
}

// The letter carries the sign of the id and the digits its absolute value: 12 gives " V12" and -12
// gives " Ü12", padded or cut to `width`. Beyond 99999 in either direction the digits are dropped
// and only the letter is shown.
std::string Numein_bindButton(int id, int width) {
    constexpr int highestShownNumber = 99999;
    const bool fits = id >= -highestShownNumber && id <= highestShownNumber;
    return padded(toDos(id > 0 ? " V" : " Ü") + (fits ? std::to_string(std::abs(id)) : ""), width);
}

void showField(Console& console, const NumberField& field, Ink ink) {
    // A bound field appears as a raised button instead of its value, and `ink` has no effect on
    // it.
    if (field.isBound())
        Lmknoa(console, field.cell, Numein_bindButton(field.binding->id(), areaOf(field).columns));
    else
        show(console, lineOf(field), ink);
}

void showField(Console& console, const TextField& field, Ink ink) {
    show(console, lineOf(field), ink);
}

FieldResult<float> Numein(Console& console, const NumberField& field) {
    // No input is read here. `Down` makes a form go on to its next field unless a route says
    // otherwise.
    if (field.isBound()) {
        showField(console, field);
        return {FieldExit::Down, field.value};
    }

    // Lives until the function returns, so Ctrl+L still reaches this field's binding after a
    // refused entry.
    const BindingScope scope(console.shell(), field.binding);
    LineSetup line = lineOf(field);
    for (;;) {
        const LineResult result = Strinp(console, line);
        // Only Enter has the line checked. Any other exit gives back the value that the field came
        // with, and what was typed is dropped.
        const Verdict verdict =
            result.exit == FieldExit::Enter ? acceptedValue(field, line, result) : Verdict{field.value};
        if (!verdict.value) {
            refuse(console, verdict.refusal);
            continue;
        }
        // The line is redrawn from the value returned, so after a move or Esc the old number
        // replaces the unfinished typing.
        line.text = line.number->show(*verdict.value);
        drawLine(console, line, enteredInk);
        // A binding chosen during input takes effect only once the line is no longer refused. The
        // field is then drawn again, because with an id other than 0 it has become a button.
        if (result.binding && field.binding) {
            field.binding->bind(*result.binding);
            showField(console, field);
        }
        return {result.exit, *verdict.value, result.jump};
    }
}

FieldResult<std::string> Alfein(Console& console, const TextField& field) {
    LineSetup line = lineOf(field);
    for (;;) {
        const LineResult result = Strinp(console, line);
        // Without Enter the result is the text that the field came with, already padded by
        // `lineOf`.
        const auto text = result.exit == FieldExit::Enter ? acceptedText(field, result) : line.text;
        if (!text) {
            refuse(console, textRefusal);
            continue;
        }
        line.text = *text;
        drawLine(console, line, enteredInk);
        // Enter has delivered its text already and Esc gives the typing up; only the remaining
        // exits hand over the raw text, which a form stores for items with `keepsTyped`.
        const bool leaves = result.exit != FieldExit::Enter && result.exit != FieldExit::Escape;
        return {result.exit, *text, result.jump,
                leaves ? std::optional(padded(result.text, field.length)) : std::nullopt};
    }
}

FieldResult<std::string> Endc(Console& console, HelpTopic help) {
    const auto drawButton = [&](bool pressed) {
        // Converted to DOS bytes the arrow is a single character, the third, which is the one that
        // hot position 3 highlights.
        Lmknop(console, pageButtonArea.topLeft(), toDos(" [»] "), 3, pressed);
    };
    drawButton(true);
    // The wait is an ordinary text field of one character on the button's first cell. The button
    // is drawn pressed before it and raised after it.
    auto result = Alfein(console, {.cell = pageButtonArea.topLeft(), .length = 1, .help = help});
    drawButton(false);
    Eas_windowLines(console);
    return result;
}

FieldResult<std::string> awaitClick(Console& console) {
    return Alfein(console, {.length = 1});
}

void Lmknop(Console& console, Cell cell, std::string_view label, int hotPosition, bool pressed) {
    if (pressed)
        Lmknoe(console, cell, label);
    else
        Lmknoa(console, cell, label);
    // A position of 0 or beyond the label draws no highlight. Position 1 is the button's own first
    // column, hence the -1.
    if (hotPosition >= 1 && hotPosition <= std::ssize(label))
        Lmkns1(console, {cell.row, cell.column + hotPosition - 1}, label.substr(hotPosition - 1, 1), pressed,
               label.size() == 2 && label.back() == ' ' ? centredLetterOffset : 0);
}

bool Lmtein(const Jump& jump, Cell cell, std::string_view label, int hotPosition) {
    // A click counts on the whole label: one of four characters at column 10 answers on columns 10
    // to 13.
    if (jump.isClick())
        return jump.hits({cell.row, cell.column, 1, static_cast<int>(label.size())});
    // The jump's letter is upper case, so the label's letter is raised before the comparison and a
    // small letter in the label answers too.
    return upperCase(columns(label, hotPosition, hotPosition)).front() == jump.hotLetter;
}

} // namespace vx
