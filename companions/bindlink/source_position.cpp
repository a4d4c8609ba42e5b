// Finding the position that a binding takes its value from.
#include "companions/bindlink/source_position.h"

#include "base/format.h"
#include "suite/project/position_list.h"

#include <set>

namespace vx {
namespace {

/// From the left, because a position's name may hold a backslash too.
std::optional<std::string> projectDirectoryIn(std::string_view path) {
    // Tries each part that ends in a backslash, shortest first, and takes the first that holds a
    // position list. "C:\VESTRIX\W1\A\B" is tried as "C:\", "C:\VESTRIX\" and "C:\VESTRIX\W1\"; if
    // the last one matches, "A\B" is left as the name.
    for (std::size_t end = path.find('\\'); end != std::string_view::npos; end = path.find('\\', end + 1))
        if (std::string directory(path.substr(0, end + 1)); os::exists(directory + std::string(positionListName)))
            return directory;
    return std::nullopt;
}

} // namespace

std::string SourcePosition::fileName() const {
    // The number is padded to four digits: 7 gives "dat0007".
    return directory + formatted("('dat',I4.4)", number);
}

std::vector<SourcePosition> positionsBeside(std::string_view path) {
    const std::optional<std::string> directory = projectDirectoryIn(path);
    if (!directory)
        return {};
    std::vector<SourcePosition> positions;
    // Starting with the empty name makes the insertion below fail for unnamed records as well as
    // for repeated names.
    std::set<std::string> names{""};
    int number = 0;
    // The number goes up for skipped records too, so it stays the place in the list: A, an unnamed
    // one, B and A again give A as 1 and B as 3.
    for (const PositionRecord& record : readPositionList(*directory))
        if (SourcePosition position{*directory, ++number, record}; names.insert(position.name()).second)
            positions.push_back(std::move(position));
    return positions;
}

std::optional<SourcePosition> findSource(std::string_view path, std::string (SourcePosition::*form)() const) {
    for (const SourcePosition& position : positionsBeside(path))
        if ((position.*form)() == trimRight(path))
            return position;
    return std::nullopt;
}

} // namespace vx
