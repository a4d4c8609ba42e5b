// The work header `arbi`.
#include "framework/positions/work_header.h"

#include "base/format.h"
#include "base/records.h"
#include "framework/files/position_names.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <utility>

namespace vx {
namespace {

constexpr int requiredLines = 19;
constexpr int fileNameWidth = 14;
constexpr int stemLength = 8;
constexpr int versionWidth = 5;
constexpr int pathWidth = 80;
constexpr int versionInteger = 12; // its columns may hold a version text

/// The lines of a header, numbered from 1.
class HeaderLines {
public:
    explicit HeaderLines(std::string_view bytes) : lines_(splitLines(bytes)) {
        if (lines_.size() < requiredLines)
            throw DataError("Die Datei hat weniger als 19 Zeilen.");
        lines_.resize(requiredLines + 1);
    }

    std::string_view raw(int line) const { return lines_[line - 1]; }

    /// Up to the first control character.
    std::string text(int line, int width) const {
        const std::string_view field = raw(line).substr(0, width);
        const auto end = std::ranges::find_if(field, [](unsigned char code) { return code < ' '; });
        return std::string(trimRight({field.begin(), end}));
    }

    std::int16_t integer(int line, int index = 0) const {
        const int first = index * stateIntegerWidth + 1;
        const std::optional<int> value = readIntegerField(columns(raw(line), first, first + stateIntegerWidth - 1));
        if (!value || !std::in_range<std::int16_t>(*value))
            throw DataError("Zeile " + std::to_string(line) + " enthält keine gültige Zahl.");
        return static_cast<std::int16_t>(*value);
    }

    std::string fileName(int line) const {
        std::string name = text(line, fileNameWidth);
        if (!name.empty() && !os::isPlainName(name))
            throw DataError("Zeile " + std::to_string(line) + " enthält keinen einfachen Dateinamen.");
        return name;
    }

private:
    std::vector<std::string> lines_;
};

Position readPosition(const HeaderLines& lines) {
    Position position{.number = lines.integer(4),
                      .name = lines.text(9, positionNameWidth),
                      .programCode = lines.text(11, programCodeWidth),
                      .kinds = lines.raw(1),
                      .title1 = lines.text(6, titleWidth),
                      .title2 = lines.text(7, titleWidth),
                      .shortText = lines.text(8, shortTextWidth)};
    for (int index = 0; index < stateIntegerCount; ++index)
        position.integers[index] = index == versionInteger ? versionedRecord : lines.integer(2, index);
    // The suite marks the end of a first title that does not fill its field.
    if (position.title1.size() < titleWidth)
        position.title1 = padded(position.title1, titleWidth - 1) + '.';
    return position;
}

} // namespace

WorkHeader WorkHeader::of(const Position& position, std::string_view projectDirectory) {
    const std::string inputFile = Posnsr(position.number, fileKind::input);
    return {.position = position,
            .inputFile = inputFile,
            .listFile = Posnsr(position.number, fileKind::list),
            .secondFile = Posnsr(position.number, fileKind::second),
            .fileStem = inputFile.substr(0, stemLength),
            .projectDirectory = std::string(projectDirectory)};
}

WorkHeader WorkHeader::parse(std::string_view bytes) {
    const HeaderLines lines(bytes);
    return {.position = readPosition(lines),
            .sequence = lines.integer(5),
            .programIndex = lines.integer(12),
            .version = lines.text(13, versionWidth),
            .programTitle = lines.text(14, titleWidth),
            .inputFile = lines.fileName(10),
            .listFile = lines.fileName(15),
            .secondFile = lines.fileName(16),
            .fileStem = lines.fileName(17),
            .projectDirectory = lines.text(18, pathWidth),
            .commandLine = lines.text(19, pathWidth),
            .extraName = lines.text(20, fileNameWidth)};
}

std::string WorkHeader::write() const {
    std::string integers;
    std::string reals; // nobody has used them since the position list lost its own
    for (const std::int16_t value : position.integers) {
        integers += formatInteger(value, stateIntegerWidth);
        reals += formatFixed(0, 10, 3);
    }
    return joinLines({std::string(position.kinds.view()),
                      integers,
                      reals,
                      formatInteger(position.number, stateIntegerWidth),
                      formatInteger(sequence, stateIntegerWidth),
                      padded(position.title1, titleWidth),
                      padded(position.title2, titleWidth),
                      padded(position.shortText, shortTextWidth),
                      padded(position.name, positionNameWidth),
                      padded(inputFile, fileNameWidth),
                      padded(position.programCode, programCodeWidth),
                      formatInteger(programIndex, stateIntegerWidth),
                      padded(version, versionWidth),
                      padded(programTitle, titleWidth),
                      padded(listFile, fileNameWidth),
                      padded(secondFile, fileNameWidth),
                      padded(fileStem, fileNameWidth),
                      projectDirectory,
                      commandLine,
                      padded(extraName, fileNameWidth)});
}

} // namespace vx
