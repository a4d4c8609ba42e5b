// The text files that carry settings from one program run to the next.
#include "framework/batch/batch_values.h"

#include "base/format.h"
#include "base/records.h"
#include "platform/os/files.h"
#include "suite/project/position_record.h"

#include <algorithm>

namespace vx {
namespace {

// Three text files are read and written here, and in each the place of a line decides what it
// means. `STAPCOM` goes through `visitLines`, which shows every value in file order to either a
// `LineReader` or a `LineWriter`, so the two directions cannot drift apart. The files differ in
// how they take bad input: `STAPCOM` keeps defaults, `LPOSN` yields nothing, and `steuern` throws.
constexpr int numberWidth = 14;
constexpr int controlNumberWidth = 5;
constexpr int realWidth = 7;
constexpr int realDecimals = 3;
constexpr int programFileWidth = 12;
constexpr int footerWidth = 80;

// Print-control words, as indices of `BatchValues::printControl`.
constexpr int printModeWord = 2;
// Word 8, since indices count from 0; `Sstapcom_write` stores it as 0.
constexpr int clearedWord = 7;
// Indices 15 to 18, which are words 16 to 19.
constexpr int firstListWord = 15;
constexpr int listWordCount = 4;

// Only the first `width` characters count, and of these only what precedes a NUL; a shorter line
// is taken as it is.
std::optional<int> readNumber(std::string_view line, int width = numberWidth) {
    return readIntegerField(untilNul(line.substr(0, width)));
}

std::string readText(std::string_view line, int width) {
    return std::string(trimRight(untilNul(line.substr(0, width))));
}

/// Takes one line after the other into the values it is shown.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : lines_(splitLines(bytes)) {}

    // An unreadable line keeps the old value but is still used up, so that the lines after it
    // reach their own values.
    void number(int& value) {
        if (const std::string* line = next())
            value = readNumber(*line).value_or(value);
    }
    void real(double& value) {
        if (const std::string* line = next())
            value = readRealField(line->substr(0, realWidth), realDecimals).value_or(value);
    }
    // A line that is there but blank replaces the default with an empty text; only a missing one
    // leaves it.
    void text(std::string& value, int width) {
        if (const std::string* line = next())
            value = readText(*line, width);
    }

private:
    // Null once the lines are used up. The pointers stay valid because `lines_` does not change
    // after construction.
    const std::string* next() { return taken_ < lines_.size() ? &lines_[taken_++] : nullptr; }

    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
};

/// Makes one line of each value it is shown.
struct LineWriter {
    std::vector<std::string> lines;

    void number(int value) { lines.push_back(std::to_string(value)); }
    // The number fills the first 7 characters, the part that `LineReader::real` reads back; the
    // blanks behind it bring the line to 14.
    void real(double value) { lines.push_back(padded(formatFixed(value, realWidth, realDecimals), numberWidth)); }
    void text(std::string_view value, int width) { lines.push_back(padded(value, width)); }
};

/// The order of the lines of `STAPCOM`, for the reader and the writer alike.
template <typename Lines>
void visitLines(BatchValues& values, Lines& lines) {
    // Generic, because the word arrays differ in length; they are taken by reference so that the
    // reader can fill them.
    const auto numbers = [&](auto& words) {
        for (int& word : words)
            lines.number(word);
    };
    lines.number(values.pageNumber);
    numbers(values.printControl);
    // Both kinds of `Lines` take an int, so the state passes through one and is stored back: the
    // reader's number arrives, the writer's is unchanged. A number without an enumerator survives
    // as well.
    int state = static_cast<int>(values.state);
    lines.number(state);
    values.state = static_cast<ProgramState>(state);
    numbers(values.batchWords);
    lines.number(values.positionNumber);
    lines.number(values.lineCounter);
    numbers(values.pageWords);
    lines.number(values.flag);
    for (double& real : values.reals)
        lines.real(real);
    lines.text(values.positionName, positionNameWidth);
    lines.text(values.programFile, programFileWidth);
    lines.text(values.title1, titleWidth);
    lines.text(values.title2, titleWidth);
    std::array<std::string, 2> footers; // written blank; every program takes its footer from vestripk.ini
    for (std::string& footer : footers)
        lines.text(footer, footerWidth);
    numbers(values.trailingWords);
}

} // namespace

PrintMode BatchValues::printMode() const {
    const auto mode = static_cast<PrintMode>(printControl[printModeWord]);
    // Any other number counts as the screen; the stored word itself is not altered.
    return mode == PrintMode::Printer || mode == PrintMode::Batch ? mode : PrintMode::Screen;
}

void BatchValues::setPrintMode(PrintMode mode) {
    printControl[printModeWord] = static_cast<int>(mode);
}

void BatchValues::setSeparateList(bool separate) {
    std::fill_n(printControl.begin() + firstListWord, listWordCount, separate ? 1 : 0);
}

void BatchValues::presetSeparateList() {
    // One word fewer than `setSeparateList`: word 19 keeps its value.
    std::fill_n(printControl.begin() + firstListWord, listWordCount - 1, 1);
}

BatchValues BatchValues::Lstapcom_read(std::string_view bytes) {
    BatchValues values;
    LineReader reader(bytes);
    visitLines(values, reader);
    return values;
}

std::string BatchValues::Sstapcom_write() const {
    // A copy, because `visitLines` needs values it can change, and so that clearing the word does
    // not touch this object.
    BatchValues values = *this;
    values.printControl[clearedWord] = 0;
    LineWriter writer;
    visitLines(values, writer);
    return joinLines(writer.lines);
}

std::optional<LastPosition> LastPosition::Lsteun_readLposn(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    // The line count is checked first, which makes the indices 0 to 4 valid here and below.
    const std::optional<int> number = lines.size() < 5 ? std::nullopt : readNumber(lines[0]);
    if (!number)
        return std::nullopt;
    return LastPosition{*number, readText(lines[1], positionNameWidth), readText(lines[2], titleWidth),
                        readText(lines[3], titleWidth), readText(lines[4], programCodeWidth)};
}

std::string LastPosition::Lsteun_writeLposn() const {
    return joinLines({std::to_string(number), padded(name, positionNameWidth), padded(title1, titleWidth),
                      padded(title2, titleWidth), padded(programCode, programCodeWidth)});
}

ControlFile ControlFile::Lsteun_readSteuern(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    const auto numberIn = [&](std::size_t index) {
        const auto number = index < lines.size() ? readNumber(lines[index], controlNumberWidth) : std::nullopt;
        if (!number)
            throw DataError("In Zeile " + std::to_string(index + 1) + " fehlt eine Zahl.");
        return *number;
    };
    // Braces evaluate from left to right, so the first faulty line is the one reported.
    ControlFile control{numberIn(0), {numberIn(1), numberIn(2), numberIn(3), numberIn(4)}};
    // With at least one page `positionCount` is never below 20.
    if (control.pageCount < 1)
        throw DataError("Die Seitenzahl der Positionsliste (Zeile 1) muss mindestens 1 sein.");
    return control;
}

ControlFile readControlFile(std::string_view directory) {
    // The name is appended directly, so `directory` must end with its separator.
    return os::parseFile(std::string(directory).append(controlFileName), ControlFile::Lsteun_readSteuern);
}

std::string ControlFile::write() const {
    LineWriter writer;
    writer.number(pageCount);
    for (const int word : otherWords)
        writer.number(word);
    return joinLines(writer.lines);
}

} // namespace vx
