// The path file, the current-project file and the search for a project.
#include "framework/files/path_file.h"

#include "base/bytes.h"
#include "base/records.h"
#include "base/text.h"
#include "platform/os/files.h"

#include <algorithm>

namespace vx {

namespace {

// Keeps the path file as one block of bytes and reads or replaces single fixed-length records in
// it, so that bytes without a known meaning survive loading and saving. `recordOf` and `offsetOf`
// lead from a path group to its bytes; the program entries lie packed in records of their own.
// `Pfadx_readPathFile` fills a `PathTable` from the block. If the recorded project has no position
// list, it searches the drives and lets `record` enter the find in both the path file and the
// current-project file.
constexpr int recordLength = 2 + PathFile::textLength;
constexpr int firstPathRecord = 5;
/// Records 2 and 3 hold seven programs each, a 16-bit number and a code of five characters.
constexpr int firstProgramRecord = 2;
constexpr int programsPerRecord = 7;
constexpr int programCodeLength = 5;
constexpr int programEntryLength = 2 + programCodeLength;

// Records count from 1 and take 52 bytes, so record 5 starts at byte 208.
std::size_t offsetOf(int record) {
    if (record < 1 || record > PathFile::recordCount)
        throw Error("Die Pfaddatei hat keinen Satz " + std::to_string(record) + ".");
    return static_cast<std::size_t>(record - 1) * recordLength;
}

// Group 1 lies in record 5 and group 2 in record 6. A group below 1 also falls to record 5; one
// above 10 leads past record 14, where `offsetOf` throws.
int recordOf(PathGroup group) {
    return firstPathRecord + std::max(static_cast<int>(group) - 1, 0);
}

// The name is appended directly, so `directory` must end with a backslash.
bool holdsPositionList(const std::string& directory) {
    return os::exists(directory + "PLANN");
}

/// The drive of the recorded project first; A: and B: only when it lies on them.
std::string drivesToSearch(std::string_view recorded) {
    std::string drives = os::driveLetters();
    const std::string first = upperCase(recorded.substr(0, 1));
    // Settled before A: and B: are dropped, so that a recorded A: is still searched. With drives
    // A, C and D, a project on D: gives "DCD"; the second visit to D: finds nothing new.
    const bool present = !first.empty() && drives.find(first) != std::string::npos;
    std::erase_if(drives, [](char drive) { return drive < 'C'; });
    return present ? first + drives : drives;
}

// The lowest project number on the first drive that has one wins.
std::string findProject(std::string_view recorded) {
    for (const char drive : drivesToSearch(recorded))
        for (int number = 1; number <= lastProjectNumber; ++number)
            if (std::string directory = projectDirectoryOf(drive, number); holdsPositionList(directory))
                return directory;
    throw NoProjectError();
}

/// Whether a path holds no control character, as a directory's name does not.
bool isPath(std::string_view text) {
    // The code is taken as unsigned: as a signed char, an umlaut would be negative and count as a
    // control character.
    return std::ranges::none_of(text, [](unsigned char code) { return code < ' ' || code == 0x7F; });
}

/// Whether no reader takes the entry as it stands: the project search replaces a project that holds no position list,
/// and the program folder is fixed. Damage in any other entry would put files under a garbage name.
bool isPutRightOnReading(PathGroup group) {
    return group == PathGroup::Project || group == PathGroup::Program;
}

} // namespace

std::string projectDirectoryOf(char drive, int number) {
    // The parentheses make a string first; `drive` plus the bare literal would be pointer
    // arithmetic. The closing backslash lets file names be appended.
    return drive + (":\\VESTRIX\\W" + std::to_string(number)) + "\\D1\\";
}

PathFile::PathFile() : bytes_(std::size_t{recordCount} * recordLength, '\0') {
    // Gives the path records a length of 0 and an empty text; the records before them stay zero
    // bytes.
    for (int record = firstPathRecord; record <= recordCount; ++record)
        Pfadx_writePathRecord(record, "");
}

PathFile PathFile::parse(std::string_view bytes) {
    PathFile file;
    if (bytes.size() < file.bytes_.size())
        throw DataError("Die Pfaddatei ist unvollständig.");
    // Takes over the whole input. Bytes beyond the 14 records are kept and written back by `save`.
    file.bytes_ = bytes;
    for (int entry = 1; entry <= pathEntryCount; ++entry)
        if (const PathGroup group{entry}; !isPutRightOnReading(group) && !isPath(file.entry(group)))
            throw DataError("Pfad " + std::to_string(entry) + " (Satz " + std::to_string(recordOf(group)) +
                            ") ist beschädigt.");
    return file;
}

PathFile PathFile::load(std::string_view name) {
    return os::parseFile(name, parse);
}

void PathFile::save(std::string_view name) const {
    os::replaceFile(name, bytes_);
}

// Forms the record in a blank `PathFile` and writes just its 52 bytes at the same offset; group 2
// covers bytes 260 to 311. The present file is not parsed, so damage elsewhere in it does not stop
// the change.
void PathFile::patchEntry(PathGroup group, std::string_view directory) {
    PathFile patched;
    patched.Pfadx_writePathEntry(group, directory);
    const std::size_t offset = offsetOf(recordOf(group));
    os::File file(pathFileName, os::File::Mode::Create);
    file.writeAt(offset, patched.bytes_.substr(offset, recordLength));
    file.sync();
}

std::string PathFile::Pfadx_readPathRecord(int record) const {
    ByteReader reader(bytes_);
    reader.seek(offsetOf(record));
    // A damaged length cannot reach beyond the record: -1 reads as an empty text and 200 as 50
    // characters.
    const int length = std::clamp<int>(reader.i16(), 0, textLength);
    return std::string(reader.raw(length));
}

void PathFile::Pfadx_writePathRecord(int record, std::string_view text) {
    ByteWriter writer;
    writer.i16(static_cast<std::int16_t>(std::min<std::size_t>(text.size(), textLength))).text(text, textLength);
    // The new record is as long as the old one, so those behind it keep their offsets.
    bytes_.replace(offsetOf(record), recordLength, writer.bytes());
}

std::string PathFile::entry(PathGroup group) const {
    return Pfadx_readPathRecord(recordOf(group));
}

void PathFile::Pfadx_writePathEntry(PathGroup group, std::string_view directory) {
    Pfadx_writePathRecord(recordOf(group), directory);
}

ProgramEntry PathFile::programEntry(int entry) const {
    if (entry < 1 || entry > programEntryCount)
        return {};
    ByteReader reader(bytes_);
    // Entry 9 lies in record 2 + 8 / 7 = 3 at place 8 % 7 = 1, that is 7 bytes into the record.
    const int record = firstProgramRecord + (entry - 1) / programsPerRecord;
    reader.seek(offsetOf(record) + static_cast<std::size_t>((entry - 1) % programsPerRecord) * programEntryLength);
    const std::int16_t number = reader.i16();
    // The code ends at the first NUL, and blanks that fill it up are dropped.
    return {number, std::string(trimRight(untilNul(reader.raw(programCodeLength))))};
}

CurrentProjectFile CurrentProjectFile::parse(std::string_view bytes) {
    std::vector<std::string> lines = splitLines(bytes);
    // Adds empty lines when there are fewer than three and drops those beyond.
    lines.resize(3);
    return {std::string(trimRight(lines[0])), lines[1], lines[2]};
}

std::string CurrentProjectFile::write() const {
    return joinLines({directory, secondLine, thirdLine});
}

namespace {

/// Whether the lines of other programs in `NAMPR.TXT` lose their trailing blanks.
enum class OtherLines { AsTheyStand, Trimmed };

void record(std::string_view directory, std::string_view pathFile, OtherLines otherLines) {
    // Loaded before anything is written: a missing or damaged path file throws here and leaves
    // both files as they were.
    PathFile paths = PathFile::load(pathFile);
    paths.Pfadx_writePathEntry(PathGroup::Project, directory);
    paths.save(pathFile);

    // Read first to keep the second and third line, which are written back along with the new
    // directory.
    auto current = CurrentProjectFile::parse(os::readFileIfExists(currentProjectFileName).value_or(""));
    current.directory = directory;
    if (otherLines == OtherLines::Trimmed)
        for (std::string* line : {&current.secondLine, &current.thirdLine})
            line->resize(trimRight(*line).size());
    os::replaceFile(currentProjectFileName, current.write());
}

} // namespace

// Keeps the trailing blanks in the lines of other programs; the project search trims them.
void recordProject(std::string_view directory, std::string_view pathFile) {
    record(directory, pathFile, OtherLines::AsTheyStand);
}

void Pfadx_readProgramTable(PathTable& table, std::string_view name) {
    // The table is optional: a path file that is not there names no program.
    const PathFile file = os::exists(name) ? PathFile::load(name) : PathFile();
    // Sets each entry, empty ones too, so nothing from an earlier reading stays in `table`.
    for (int entry = 1; entry <= programEntryCount; ++entry)
        table.setProgramEntry(entry, file.programEntry(entry));
}

PathTable Pfadx_readPathFile(std::string_view name) {
    const PathFile file = PathFile::load(name);
    PathTable table;
    for (int entry = 1; entry <= pathEntryCount; ++entry)
        table.Pfadx_setPath(PathGroup{entry}, file.entry(PathGroup{entry}));
    // Comes after the loop to replace whatever the file holds for this group.
    table.Pfadx_setPath(PathGroup::Program, programFolder);

    if (const std::string recorded = table.Pfadx_getPath(PathGroup::Project); !holdsPositionList(recorded)) {
        // Throws when no project is found, before `record` has changed a file.
        const std::string found = findProject(recorded);
        record(found, name, OtherLines::Trimmed);
        table.Pfadx_setPath(PathGroup::Project, found);
    }
    return table;
}

} // namespace vx
