// The catalogue `cpr00000.000` of a drive's projects. See docs/formats/project.md.
#pragma once

#include "platform/os/system.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// "D:\VESTRIX\cpr00000.000" for drive 'D'.
std::string cataloguePath(char drive);

/// The catalogue's lines; those that are not understood are kept. Names are DOS text.
class ProjectCatalogue {
public:
    /// The viewer's project text, "D:\name\", has 40 characters at most.
    static constexpr std::size_t nameLength = 36;
    /// How the two lines with a date begin.
    static constexpr std::string_view createdKey = "$ERSTELL_DATE:";
    static constexpr std::string_view changedKey = "$LETZTE_AENDERUNG:";

    struct Entry {
        std::string name;   ///< cut to `nameLength`
        std::string folder; ///< the first three characters of the project's folder: "W1\", "W12"
    };

    /// Never fails.
    static ProjectCatalogue parse(std::string_view bytes);
    std::string write() const;
    /// Empty when the drive has no catalogue.
    static ProjectCatalogue load(char drive);

    std::vector<Entry> entries() const;
    /// The name of the project in a directory such as "D:\VESTRIX\W3\D1\"; empty when it is not catalogued.
    std::string nameOf(std::string_view projectDirectory) const;
    /// The number of the first project of that name.
    std::optional<int> numberOf(std::string_view name) const;

    /// Enters a project, in place of any entry with its name or its number.
    void add(int number, std::string_view name, const os::LocalTime& created);

private:
    std::vector<std::string> lines_;
};

} // namespace vx
