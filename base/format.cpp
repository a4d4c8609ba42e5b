// The format interpreter: a format text is unrolled into a flat list of items, which writing and reading then walk.
#include "base/format.h"

#include "base/code_page.h"
#include "base/text.h"

#include <span>

namespace vx {
namespace {

// Bounds that no sensible format reaches; they keep a damaged one from eating time and memory.
constexpr int maxNumber = 999;
// Nested repetitions multiply, so the limit on single numbers is not enough; `add` checks this one
// before every item.
constexpr std::size_t maxItems = 2000;
constexpr int maxDepth = 8;

// The order matters: `takesValue` relies on everything up to `Text` consuming a value, and
// `formatLines` on everything before `Text` being a number.
enum class Kind { Integer, Fixed, Exponent, Scientific, General, Text, Literal, NewLine, Stop };

struct Item {
    Kind kind = Kind::Literal;
    int width = 0; ///< 0 for a text of any length
    int digits = 0;
    std::string literal;

    bool takesValue() const { return kind <= Kind::Text; }
};

// In "(I3,2(F5.1),A)" the items are I3, F5.1, F5.1, A and `restart` is 1. Without an inner group
// it stays 0 and the whole list is repeated.
struct Format {
    std::vector<Item> items;
    std::size_t restart = 0; ///< where a further line begins
};

// The format is held in DOS bytes, while exception texts are UTF-8, hence the conversion.
[[noreturn]] void refuse(std::string_view format, const std::string& reason) {
    throw FormatError("Format \"" + fromDos(trim(format)) + "\": " + reason);
}

// `text_` keeps the whole format for error messages while `rest_` shrinks from the front. `parse`
// moves the result out, so a parser serves for one call.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), rest_(text) {}

    Format parse() {
        require(accept('('));
        parseGroup(0);
        return std::move(format_);
    }

private:
    void require(bool condition) const {
        // The position is the count of characters consumed so far: "(I3,Q)" is refused at 4, since
        // the Q was only looked at.
        if (!condition)
            refuse(text_, "Fehler bei Zeichen " + std::to_string(text_.size() - rest_.size()) + ".");
    }

    char take() {
        require(!rest_.empty());
        const char character = rest_.front();
        rest_.remove_prefix(1);
        return character;
    }

    /// The next character that is no blank; NUL at the end.
    char peek() {
        // Blanks are dropped here for good, so they mean nothing outside literals, even within a
        // number: "F 7.2" is F7.2.
        while (rest_.starts_with(' '))
            take();
        return rest_.empty() ? '\0' : rest_.front();
    }

    bool accept(char character) { return peek() == character && take() == character; }

    bool acceptLetter(char upper) { return accept(upper) || accept(static_cast<char>(upper - 'A' + 'a')); }

    // Gives nothing when there are no digits, and refuses a number below `least`. Checking after
    // each digit stops a long run of digits before it can overflow.
    std::optional<int> number(int least) {
        std::optional<int> value;
        while (peek() >= '0' && peek() <= '9') {
            value = value.value_or(0) * 10 + (take() - '0');
            require(*value <= maxNumber);
        }
        require(value.value_or(least) >= least);
        return value;
    }

    int requiredNumber(int least) {
        const std::optional<int> value = number(least);
        require(value.has_value());
        return *value;
    }

    /// Parses up to and including the closing parenthesis.
    void parseGroup(int depth) {
        require(depth < maxDepth);
        while (!accept(')')) {
            // Commas are simply skipped, so they may be left out or doubled.
            if (accept(','))
                continue;
            // The count stands before the item. For X it is the number of blanks, kept as a single
            // literal; otherwise it is the number of runs.
            const int count = number(1).value_or(1);
            const std::size_t first = format_.items.size();
            if (acceptLetter('X')) {
                add({Kind::Literal, 0, 0, padded("", count)});
            } else if (accept('(')) {
                // Each group directly inside the outer parentheses overwrites the value, so the
                // last one remains.
                if (depth == 0)
                    format_.restart = first;
                parseGroup(depth + 1);
                repeat(first, count);
            } else {
                add(parseItem());
                repeat(first, count);
            }
        }
    }

    Item parseItem() {
        if (accept('/'))
            return {Kind::NewLine};
        if (accept(':'))
            return {Kind::Stop};
        if (peek() == '\'' || peek() == '"')
            return {Kind::Literal, 0, 0, parseLiteral()};
        // Width 0 marks an A without a number; an explicit A0 is refused.
        if (acceptLetter('A'))
            return {Kind::Text, number(1).value_or(0)};
        // Braced initialisers are evaluated from left to right, so the width is consumed before
        // the point is looked for.
        if (acceptLetter('I'))
            return {Kind::Integer, requiredNumber(1), accept('.') ? requiredNumber(0) : 1};
        Kind kind = acceptLetter('F') ? Kind::Fixed : acceptLetter('E') ? Kind::Exponent : Kind::General;
        if (kind == Kind::Exponent && acceptLetter('S'))
            kind = Kind::Scientific;
        // General was only assumed because neither F nor E matched. Any unknown letter fails here,
        // as does a format that ends before its closing parenthesis.
        require(kind != Kind::General || acceptLetter('G'));
        const int width = requiredNumber(1);
        require(accept('.'));
        return {kind, width, requiredNumber(0)};
    }

    /// A doubled quote stands for one.
    std::string parseLiteral() {
        const char quote = take();
        std::string literal;
        // Uses `take` rather than `peek`, so blanks in the literal are kept. In 'it''s' the second
        // quote is followed by another, so the loop goes on and takes that one as the character. A
        // missing end quote makes `take` refuse.
        for (char character = take(); character != quote || rest_.starts_with(quote); character = take())
            literal += character == quote ? take() : character;
        return literal;
    }

    void add(Item item) {
        require(format_.items.size() < maxItems);
        format_.items.push_back(std::move(item));
    }

    /// Makes `count` runs of the items from `first` on.
    void repeat(std::size_t first, int count) {
        // One run is already in the list, so `count` - 1 are added. The number is fixed beforehand
        // because the list grows in the loop; the index then runs on into the fresh copies, which
        // hold the same items.
        const std::size_t copies = (format_.items.size() - first) * (count - 1);
        for (std::size_t i = 0; i < copies; ++i)
            add(format_.items[first + i]);
    }

    std::string_view text_;
    std::string_view rest_;
    Format format_;
};

/// Calls `visit` for the items that `count` values use, with a new line wherever the format starts again.
template <typename Visit>
void walk(std::string_view text, std::size_t count, const Visit& visit) {
    // Parsing stays outside the `try`, since its errors already name the format; only messages
    // from below get it prefixed.
    const Format format = Parser(text).parse();
    const auto again = std::span(format.items).subspan(format.restart);
    try {
        for (std::span<const Item> items = format.items;; items = again) {
            for (const Item& item : items) {
                // Literals after the last value are still visited: "(I3,' mm',I3)" with one value
                // writes the unit and stops at the second I3.
                if (count == 0 && (item.takesValue() || item.kind == Kind::Stop))
                    return;
                visit(item);
                count -= item.takesValue() ? 1 : 0;
            }
            if (count == 0)
                return;
            // Without a field in the repeated part, `count` would never fall and the loop would
            // not end.
            if (std::ranges::none_of(again, &Item::takesValue))
                throw FormatError("Für einen Wert fehlt das Feld.");
            visit(Item{Kind::NewLine});
        }
    } catch (const FormatError& error) {
        refuse(text, error.what());
    }
}

std::string writeValue(const Item& item, const FormatValue& value) {
    switch (item.kind) {
    case Kind::Integer:
        return formatInteger(value.integer(), item.width, item.digits);
    case Kind::Fixed:
        return formatFixed(value.real(), item.width, item.digits);
    case Kind::Exponent:
        return formatExponent(value.real(), item.width, item.digits);
    case Kind::Scientific:
        return formatScientific(value.real(), item.width, item.digits);
    case Kind::General:
        return formatGeneral(value.real(), item.width, item.digits);
    default:
        // A longer text keeps its first characters and a shorter one is aligned right: under A3
        // "abcdef" becomes "abc".
        return item.width == 0 ? value.text() : rightAligned(value.text().substr(0, item.width), item.width);
    }
}

// `item.digits` supplies the fraction of a real written without a point: "1234" under F6.2 is
// 12.34. An unreadable number of either type falls through to the throw.
FormatValue readValue(const Item& item, const std::string& field) {
    if (item.kind == Kind::Text)
        return field;
    if (item.kind == Kind::Integer) {
        if (const std::optional<int> value = readIntegerField(field))
            return *value;
    } else if (const std::optional<double> value = readRealField(field, item.digits)) {
        return *value;
    }
    throw FormatError("\"" + fromDos(field) + "\" ist keine gültige Zahl.");
}

template <typename Wanted, typename Variant>
const Wanted& expect(const Variant& value, const char* name) {
    if (!std::holds_alternative<Wanted>(value))
        throw FormatError(std::string("Das Feld verlangt ") + name + ".");
    return std::get<Wanted>(value);
}

} // namespace

long long FormatValue::integer() const {
    return expect<long long>(value_, "eine ganze Zahl");
}

double FormatValue::real() const {
    return expect<double>(value_, "eine Dezimalzahl");
}

const std::string& FormatValue::text() const {
    return expect<std::string>(value_, "einen Text");
}

std::vector<std::string> formatLines(std::string_view format, const FormatValues& values, Overflow overflow) {
    // Starts with one empty line, so that `back` is valid and the result is never empty.
    std::vector<std::string> lines(1);
    auto next = values.begin();
    walk(format, values.size(), [&](const Item& item) {
        if (item.kind == Kind::NewLine)
            lines.emplace_back();
        // New lines and stops have an empty literal and add nothing. `walk` gets the number of
        // values, so `next` cannot run past the end.
        const std::string field = item.takesValue() ? writeValue(item, *next++) : item.literal;
        // A leading asterisk marks a number that did not fit; texts are exempt because they may
        // begin with one. `next` has already moved on, so the difference counts from 1.
        if (overflow == Overflow::Throw && item.kind < Kind::Text && field.starts_with('*'))
            throw FormatError("Der " + std::to_string(next - values.begin()) + ". Wert passt nicht in sein Feld.");
        lines.back() += field;
    });
    return lines;
}

std::string formatLine(std::string_view format, const FormatValues& values, Overflow overflow) {
    std::vector<std::string> lines = formatLines(format, values, overflow);
    if (lines.size() != 1)
        refuse(format, "Die Werte passen nicht in eine Zeile.");
    return std::move(lines.front());
}

FormatValues readFormatted(std::string_view format, const std::vector<std::string>& lines, int count) {
    FormatValues values;
    std::size_t row = 0;
    int column = 1;
    // A negative count would turn into a huge unsigned number, so it is raised to 0.
    walk(format, std::max(count, 0), [&](const Item& item) {
        if (item.kind == Kind::NewLine) {
            ++row;
            column = 1;
        } else if (!item.takesValue()) {
            // Literals only move the column on; the characters in the data are not compared with
            // them.
            column += static_cast<int>(item.literal.size());
        } else if (row >= lines.size()) {
            throw FormatError("Die Daten enden vorzeitig.");
        } else {
            // Columns count from 1: width 5 at column 4 ends at 8. A text without a width takes
            // the rest of the line.
            const int last = item.width > 0 ? column + item.width - 1 : static_cast<int>(lines[row].size());
            values.push_back(readValue(item, columns(lines[row], column, last)));
            // For a text without a width, `last` may lie before `column` when the line is short;
            // the column must not move back.
            column = std::max(column, last + 1);
        }
    });
    return values;
}

FormatValues readFormatted(std::string_view format, std::string_view line) {
    // Repetitions are already unrolled, so this counts every field and the format is walked just
    // once.
    const auto count = std::ranges::count_if(Parser(format).parse().items, &Item::takesValue);
    return readFormatted(format, {std::string(line)}, static_cast<int>(count));
}

} // namespace vx
