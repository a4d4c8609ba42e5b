// The programs' names in `pronamew` and their versions in `versv`.
#include "suite/project/program_files.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/records.h"
#include "base/text.h"

namespace vx {
namespace {

// Reads and replaces single records in two fixed-length files whose whole contents are passed in
// as strings. Parsing cuts a record into columns; writing pads the fields back to the same columns
// and returns the changed file. Both files are indexed by the number that `programRecordNumber`
// derives from a program code. Loading and storing the bytes is left to the caller.
constexpr int nameRecordLength = 58;
constexpr int versionRecordLength = 15;
// The suite's program numbers begin at 65.
constexpr int numberOffset = 64;

std::string field(std::string_view record, int first, int last) {
    // The text is cut at the NUL first, so that blanks standing before it are trimmed too.
    return std::string(trimRight(untilNul(columns(record, first, last))));
}

std::string withRecord(std::string file, int length, int number, std::string_view record) {
    DirectRecords records(length, std::move(file));
    records.write(number, record, ' ');
    return records.bytes();
}

} // namespace

int programRecordNumber(std::string_view programCode) {
    // For "K.503", columns 3 to 5 give 503, and 503 - 64 is record 439. Columns without a number
    // count as 0 and are rejected below like any number up to 64, so a result is at least 1.
    const int number = parseInteger(columns(programCode, 3, 5)).value_or(0);
    if (number <= numberOffset)
        throw DataError("\"" + fromDos(programCode) + "\" ist keine Programmkennung.");
    return number - numberOffset;
}

ProgramName ProgramName::parse(std::string_view file, int record) {
    // The record gets a string of its own because the `DirectRecords` is a temporary that is gone
    // after this statement.
    const std::string bytes(DirectRecords(nameRecordLength, std::string(file)).read(record));
    return {field(bytes, 13, 24), field(bytes, 25, 54)};
}

std::string ProgramName::write(std::string file, int record) const {
    // The 12 columns in front are padding: they put `managerName` at column 13 and `title` at
    // column 25, where `parse` looks for them.
    return withRecord(std::move(file), nameRecordLength, record,
                      padded("", 12) + padded(managerName, 12) + padded(title, 30));
}

ProgramVersion ProgramVersion::parse(std::string_view file, int record) {
    const std::string bytes(DirectRecords(versionRecordLength, std::string(file)).read(record));
    return {field(bytes, 1, 5), field(bytes, 6, 15)};
}

std::string ProgramVersion::write(std::string file, int record) const {
    return withRecord(std::move(file), versionRecordLength, record, padded(version, 5) + padded(date, 10));
}

} // namespace vx
