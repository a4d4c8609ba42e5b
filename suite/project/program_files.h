// The programs' names in `pronamew` and their versions in `versv`. See docs/formats/project.md.
#pragma once

#include <string>
#include <string_view>

namespace vx {

constexpr std::string_view programNameFile = "pronamew";
constexpr std::string_view programVersionFile = "versv";

/// The code of the two section programs, and of their positions.
constexpr const char* sectionProgramCode = "K.503";

/// A program's record in both files: 439 for "K.503". Throws `DataError` when the code names none.
int programRecordNumber(std::string_view programCode);

/// A record of `pronamew`: DOS texts without trailing blanks.
struct ProgramName {
    std::string managerName; ///< by which the manager and the viewer know the program; 12 characters
    std::string title;       ///< 30 characters

    /// Throws `DataError` when the file has no such record.
    static ProgramName parse(std::string_view file, int record);
    /// `file` with this as its record `record`.
    std::string write(std::string file, int record) const;
};

/// A record of `versv`.
struct ProgramVersion {
    std::string version; ///< 5 characters
    std::string date;    ///< 10 characters

    /// Throws `DataError` when the file has no such record.
    static ProgramVersion parse(std::string_view file, int record);
    /// `file` with this as its record `record`.
    std::string write(std::string file, int record) const;
};

} // namespace vx
