// The path file `rechnen`, the current-project file `NAMPR.TXT` and the search for a project. See
// docs/formats/path_file.md.
#pragma once

#include "base/error.h"
#include "framework/files/path_table.h"

#include <string>
#include <string_view>

namespace vx {

constexpr std::string_view pathFileName = "rechnen";
constexpr std::string_view currentProjectFileName = "\\vestrix\\p1w\\nampr.txt";
/// Projects are numbered from 1 on every drive.
constexpr int lastProjectNumber = 80;

/// "D:\VESTRIX\W3\D1\" for drive 'D' and project 3.
std::string projectDirectoryOf(char drive, int number);

/// The records of the path file. Bytes that nobody understands are kept.
class PathFile {
public:
    static constexpr int recordCount = 14;
    static constexpr int textLength = 50;

    /// All records, no path in them.
    PathFile();
    /// Throws `DataError` when records are missing, or when a path that is taken as it stands holds a control character
    /// (the project's and the program folder's are put right by `Pfadx_readPathFile`).
    static PathFile parse(std::string_view bytes);
    const std::string& write() const { return bytes_; }

    /// Throws `os::FileError` when the file is missing and `Error`, naming it, when it is damaged.
    static PathFile load(std::string_view name = pathFileName);
    void save(std::string_view name = pathFileName) const;
    /// Writes one entry straight into the file, which is created when missing. No other byte changes.
    static void patchEntry(PathGroup group, std::string_view directory);

    /// The text of record 1 to 14.
    std::string Pfadx_readPathRecord(int record) const;
    /// Stores the first 50 characters of `text` in record 1 to 14.
    void Pfadx_writePathRecord(int record, std::string_view text);
    std::string entry(PathGroup group) const;
    void Pfadx_writePathEntry(PathGroup group, std::string_view directory);
    /// Entry 1 to 14 of the table of programs in records 2 and 3; an empty one for any other number.
    ProgramEntry programEntry(int entry) const;

private:
    std::string bytes_;
};

/// The three lines of `NAMPR.TXT`; the second and third belong to other programs.
struct CurrentProjectFile {
    std::string directory;
    std::string secondLine;
    std::string thirdLine;

    /// Missing lines are empty. Only the directory loses its trailing blanks.
    static CurrentProjectFile parse(std::string_view bytes);
    std::string write() const;
};

/// Makes `directory` the current project in the path file and in `NAMPR.TXT`, which is created when missing.
void recordProject(std::string_view directory, std::string_view pathFile = pathFileName);

/// No drive holds a project. Shown under the caption "Bemerkung" with a stop icon; no successor is started.
class NoProjectError : public Error {
public:
    NoProjectError() : Error("Kein Projekt vorhanden - Programmstop") {}
};

/// Reads the table of programs of the path file into `table`. Without a path file the table is empty. Throws `Error`,
/// naming the file, when it is damaged.
void Pfadx_readProgramTable(PathTable& table, std::string_view name = pathFileName);

/// Reads the path table. When the recorded project has no position list, the first project found, on the recorded drive
/// and then on C: to Z:, takes its place and is recorded. Throws `NoProjectError` when there is none.
PathTable Pfadx_readPathFile(std::string_view name = pathFileName);

} // namespace vx
