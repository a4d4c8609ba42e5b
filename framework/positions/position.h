// A position as the programs hold it, and the checks of its name.
#pragma once

#include "suite/project/position_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// The kinds of a position's files that this family knows.
namespace fileKind {
constexpr int description = 0;
constexpr int input = 1;
constexpr int second = 2; ///< only ever named, in the work header
constexpr int list = 3;
constexpr int loadList = 7;
constexpr int results = 8;
constexpr int kept = 15; ///< survives a store without being flagged
constexpr int loadBindings = 16;
constexpr int reactions = 17;
} // namespace fileKind

/// Whether the position list knows the position. Until it does, the number is only a proposal.
enum class PositionOrigin { Listed, New, Copy };

/// The current position `compos`. Texts are DOS text without trailing blanks.
struct Position {
    int number = 0;
    std::string name;
    std::string programCode;
    KindFlags kinds{std::string(KindFlags::width, '0')};
    std::array<std::int16_t, stateIntegerCount> integers{};
    std::string title1;
    std::string title2;
    std::string shortText;
    std::string creator; ///< Windows text
    std::string created; ///< in `storedDateForm`
    PositionOrigin origin = PositionOrigin::Listed;

    bool hasKind(int kind) const { return kinds.at(kind) == '1'; }
    void setKind(int kind, bool present) { kinds.at(kind) = present ? '1' : '0'; }

    /// The number of picture files that the position's list has so far.
    std::int16_t& outputCounter() { return integers[0]; }
    /// 4 once a program of this version has written the record.
    std::int16_t& recordState() { return integers[12]; }
    /// Whether the input was saved before it was complete, and in which mask.
    bool isTemporary() const { return integers[14] == 1; }
    int savedAtMask() const { return integers[13]; }
    /// Nothing marks the input as complete.
    void markTemporary(std::optional<int> mask) {
        integers[13] = static_cast<std::int16_t>(mask.value_or(0));
        integers[14] = mask ? 1 : 0;
    }

    bool operator==(const Position&) const = default;
};

/// The value of `Position::recordState` for a record that carries a program's version.
constexpr std::int16_t versionedRecord = 4;

/// Reads record `number`. An integer column that holds no number reads as 0.
Position Plrr(const PositionRecord& record, int number);

/// Writes `position` and the program's `version` into `record`, leaving its lock, creator and dates.
void Plwr(PositionRecord& record, const Position& position, std::string_view version);

/// The place (from 1) of the first "*" or "?"; 0 when there is none.
int Posz(std::string_view text);

/// The place (from 1) of the first character that no name or title may hold; 0 when there is none.
int Posuz(std::string_view text);

/// Whether `name` fits `pattern`. What follows a "*" is matched where it first occurs, without a second try.
bool wildcard(std::string_view name, std::string_view pattern);

} // namespace vx
