// A position as the programs hold it, and the checks of its name.
#include "framework/positions/position.h"

#include "base/format.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

/// A blank text counts as one blank.
std::string_view significant(std::string_view text) {
    // This makes blank names comparable: an empty name and a name of three blanks both become " ",
    // so each fits the pattern "?".
    return isBlank(text) ? " " : trimRight(text);
}

} // namespace

Position Plrr(const PositionRecord& record, int number) {
    Position position{.number = number,
                      .name = record.text(PositionRecord::name),
                      .programCode = record.text(PositionRecord::programCode),
                      .kinds = record.raw(PositionRecord::kinds),
                      .title1 = record.text(PositionRecord::title1),
                      .title2 = record.text(PositionRecord::title2),
                      .shortText = record.text(PositionRecord::shortText),
                      .creator = record.text(PositionRecord::creator),
                      .created = record.text(PositionRecord::created)};
    for (int index = 0; index < stateIntegerCount; ++index) {
        // A value beyond 16 bits reads as 0 instead of wrapping in the cast: 40000 would otherwise
        // become -25536.
        const int value = readIntegerField(record.raw(PositionRecord::integer(index + 1))).value_or(0);
        position.integers[index] = static_cast<std::int16_t>(std::in_range<std::int16_t>(value) ? value : 0);
    }
    // This must follow the loop, which has just filled the same element, `integers[12]`, from its
    // column.
    position.recordState() = record.raw(PositionRecord::version)[1] == '.' ? versionedRecord : 0;
    return position;
}

void Plwr(PositionRecord& record, const Position& position, std::string_view version) {
    record.set(PositionRecord::kinds, position.kinds);
    for (int index = 0; index < stateIntegerCount; ++index)
        record.set(PositionRecord::integer(index + 1), formatInteger(position.integers[index], stateIntegerWidth));
    record.set(PositionRecord::version, version);
    record.set(PositionRecord::title1, position.title1);
    record.set(PositionRecord::title2, position.title2);
    record.set(PositionRecord::name, position.name);
    record.set(PositionRecord::programCode, position.programCode);
    record.set(PositionRecord::shortText, position.shortText);
}

int Posz(std::string_view text) {
    const std::size_t found = text.find_first_of("*?");
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int Posuz(std::string_view text) {
    // The parameter is unsigned because a signed `char` would make codes above 127 negative and so
    // reject umlauts as control characters. "AB\tC" gives 3.
    const auto found = std::ranges::find_if(text, [](unsigned char code) { return code < ' ' || code > 253; });
    return found == text.end() ? 0 : static_cast<int>(found - text.begin()) + 1;
}

bool wildcard(std::string_view name, std::string_view pattern) {
    name = significant(name);
    pattern = significant(pattern);
    // A closing "*" is taken off here and remembered, so that the end of the name may stay unread:
    // "A*" becomes "A", and "A12" still fits.
    const bool openEnded = pattern.ends_with('*');
    if (openEnded)
        pattern.remove_suffix(1);
    while (!pattern.empty() && !name.empty()) {
        if (pattern.front() != '*') {
            if (pattern.front() != '?' && pattern.front() != name.front())
                return false;
            pattern.remove_prefix(1);
            name.remove_prefix(1);
            continue;
        }
        pattern.remove_prefix(1);
        // The segment is the literal run up to the next wildcard. It is empty when two wildcards
        // meet, and `find` then succeeds at place 0.
        const std::string_view segment = pattern.substr(0, pattern.find_first_of("*?"));
        pattern.remove_prefix(segment.size());
        // The last segment is compared with the end of the name. For "A*12" and "A1212", a search
        // would stop at the first "12" and leave the second unread.
        if (pattern.empty() && !openEnded)
            return name.ends_with(segment);
        // The first hit is final: "A*B?" does not fit "AB1B2", because "B" is taken at once, "?"
        // takes "1", and "B2" is left over.
        const std::size_t found = name.find(segment);
        if (found == std::string_view::npos)
            return false;
        name.remove_prefix(found + segment.size());
    }
    return pattern.empty() && (name.empty() || openEnded);
}

} // namespace vx
