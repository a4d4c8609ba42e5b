// Reading a position's support reactions.
#include "companions/bindlink/reactions.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/records.h"
#include "base/text.h"

namespace vx {
namespace {

constexpr std::string_view firstLine = "VESTRIX-REAKTIONEN 1";

/// Takes the words of a line from the left; what remains is a name.
class LineReader {
public:
    // The words are views into `line`, so the text must outlive the reader. In `parse` the list of
    // lines keeps it alive.
    explicit LineReader(std::string_view line) : words_(words(line)) {}

    bool atEnd() const { return next_ == words_.size(); }

    std::string_view word() {
        if (atEnd())
            throw DataError("Die Zeile ist unvollständig.");
        // Each call uses up a word, so the order of the calls is the order of the fields in the
        // line.
        return words_[next_++];
    }

    int index() { return required(parseInteger(word())); }

    /// A value as the file writes it: a sign, digits with a decimal point, an exponent only after E. A comma or a D,
    /// which a mask field takes from the keyboard, is refused here, and so is a slip such as "42.5-3".
    double real() {
        const std::string_view text = word();
        const bool written = text.find_first_of(",dD") == std::string_view::npos;
        if (const std::optional<double> value = written ? parseTypedNumber(text) : std::nullopt)
            return *value;
        throw DataError("Der Wert muss eine Zahl wie 42.5 oder -1.5E+2 sein, nicht \"" + fromDos(text) + "\".");
    }

    BindUnit unit() {
        const std::string_view text = word();
        // The names come from `unitName`, so reading and showing a unit share one spelling; upper
        // and lower case must match.
        for (const BindUnit unit : {BindKilonewton, BindKilonewtonMetre, BindKilonewtonSquareMetre})
            if (text == unitName(unit))
                return unit;
        throw DataError("Die Einheit muss kN, kNm oder kNm2 sein.");
    }

    std::string name() {
        // At least one word is required. Several blanks between words shrink to one, because the
        // name is put together again from its words.
        std::string text(word());
        while (!atEnd())
            text.append(" ").append(word());
        return text;
    }

private:
    template <typename Number>
    static Number required(std::optional<Number> number) {
        if (!number)
            throw DataError("Eine Zahl ist nicht lesbar.");
        return *number;
    }

    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
};

template <typename Map>
void addOnce(Map& map, typename Map::value_type entry) {
    // `insert` leaves an existing entry as it is, so a repeated number is reported and never
    // replaces the first one.
    if (!map.insert(std::move(entry)).second)
        throw DataError("Die Nummer ist schon vergeben.");
}

void readLine(Reactions& reactions, LineReader line) {
    // An empty line is treated like a comment.
    const std::string_view keyword = line.atEnd() ? "#" : line.word();
    if (keyword == "AUFLAGER" || keyword == "LASTFALL") {
        // Both maps have the same type, so the choice yields the map itself and not a copy. The
        // braces read the number before the name.
        addOnce(keyword == "AUFLAGER" ? reactions.supports : reactions.loads, {line.index(), line.name()});
    } else if (keyword == "REAKTION") {
        const ReactionKey key{line.index(), line.index(), line.index()};
        // This keeps the promise that every reaction's support and load has a name, and it makes
        // the order of the lines matter.
        if (!reactions.supports.contains(key.support) || !reactions.loads.contains(key.load))
            throw DataError("Auflager und Lastfall müssen vor ihrer Reaktion genannt sein.");
        // Value and unit are read ahead of the braces below, because `name` takes all the words
        // that remain. "REAKTION 1 2 3 42.5 kN Auflast" gives the key 1, 2, 3, then 42.5, kN and
        // the name "Auflast".
        const double value = line.real();
        const BindUnit unit = line.unit();
        addOnce(reactions.values, {key, {line.name(), unit, value}});
    } else if (!keyword.starts_with('#')) {
        throw DataError("Die Zeile muss mit AUFLAGER, LASTFALL oder REAKTION beginnen.");
    }
}

} // namespace

std::string_view unitName(int unit) {
    constexpr std::string_view names[] = {"kN", "kNm", "kNm2"};
    // The names start at `BindKilonewton`, which is 1, so unit 2 picks the entry at 1, "kNm".
    // `BindAnyUnit` falls outside the range and gives an empty text.
    return unit >= BindKilonewton && unit <= BindKilonewtonSquareMetre ? names[unit - BindKilonewton] : "";
}

Reactions Reactions::parse(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty() || trim(lines.front()) != firstLine)
        throw DataError("Die erste Zeile muss \"" + std::string(firstLine) + "\" lauten.");
    Reactions reactions;
    // The first line is already checked, so reading starts with the second.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        try {
            readLine(reactions, LineReader(lines[index]));
        } catch (const DataError& error) {
            // People count lines from 1, so an error in `lines[1]` is reported as "Zeile 2".
            throw DataError("Zeile " + std::to_string(index + 1) + ": " + error.what());
        }
    }
    return reactions;
}

} // namespace vx
