// Converting the dates in position lists and project catalogues between two and three digits of the year.
#pragma once

#include <iosfwd>
#include <string_view>

namespace vx {

enum class YearForm {
    TwoDigits,   ///< 05/17/98, up to version 4.4
    ThreeDigits, ///< 05/17/098, counted from 1900
};

/// The form that a version such as "4.50" stores.
YearForm yearFormOf(std::string_view version);

/// Converts both dates of every position of the project in `directory`. Throws `os::FileError`.
void datefixPlann(std::string_view directory, YearForm form);

/// Converts the date lines of a project catalogue. Throws `os::FileError`, and then the file is unchanged.
void datefixProjectFile(std::string_view path, YearForm form);

/// Asks for each drive, converts its projects and sums up what it visited. Files that fail do not stop it; at the end
/// it throws an `Error` that names them.
void datefixMain(std::istream& answers, std::ostream& terminal);

} // namespace vx
