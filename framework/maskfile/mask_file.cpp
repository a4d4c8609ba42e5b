// Reading and writing mask files.
#include "framework/maskfile/mask_file.h"

#include "base/format.h"
#include "base/records.h"
#include "base/text.h"
#include "framework/files/text_words.h"

#include <algorithm>

namespace vx {
namespace {

constexpr char maskMark = '#';
constexpr char currentMark = '*';
constexpr int numberWidth = 5;
constexpr int faultLineWidth = 56;
// The read status that the fault line shows for a line that makes no sense.
constexpr int conversionStatus = 64;

/// Hands out the lines of a file. Throws a `MaskFault` at its end and at a line that cannot be read.
class MaskReader {
public:
    explicit MaskReader(std::string_view file) : lines_(splitLines(file)) {}

    void seek(int number) {
        while (!(next().front() == maskMark && numberIn(next()) == number))
            linesRead_ = 0;
        linesRead_ = 0;
    }

    MaskGroup group() {
        MaskGroup group;
        const std::string header = next();
        group.type = static_cast<GroupType>(numberIn(header));
        group.current = header[numberWidth] == currentMark;
        ++linesRead_;
        group.parameterLine = next();
        readParameters(group);
        ++linesRead_;
        for (int line = 0; line < group.parameter(3); ++line, ++linesRead_)
            group.lines.push_back(next());
        if (group.type == GroupType::List)
            ++lists_;
        if (checkMaskGroup(group) || lists_ > maskMaxLists)
            refuse();
        return group;
    }

    /// Reads the line that follows a group.
    bool atMaskEnd() {
        const bool end = next().front() == maskMark;
        ++linesRead_;
        return end;
    }

private:
    std::string next() {
        if (position_ == lines_.size())
            throw MaskFault{MaskFault::Kind::NotFound, linesRead_};
        return padded(lines_[position_++], maskLineWidth);
    }

    [[noreturn]] void refuse() const { throw MaskFault{MaskFault::Kind::Unreadable, linesRead_}; }

    int numberIn(std::string_view line) const {
        const std::optional<int> number = readIntegerField(line.substr(0, numberWidth));
        if (!number)
            refuse();
        return *number;
    }

    void readParameters(MaskGroup& group) const {
        try {
            for (int number = 1; number <= maskParameterCount; ++number)
                group.parameters[number - 1] = Idp13_int(group.parameterLine, number);
        } catch (const DataError&) {
            refuse();
        }
        group.parameters[2] = std::min(group.parameters[2], maskMaxLines);
    }

    std::vector<std::string> lines_;
    std::size_t position_ = 0;
    int linesRead_ = 0;
    int lists_ = 0;
};

std::string parameterText(const MaskGroup& group) {
    int count = maskParameterCount;
    while (count > 3 && group.parameter(count) == 0)
        --count;
    std::string text;
    for (int number = 1; number <= count; ++number)
        text += (number > 1 ? " " : "") + std::to_string(group.parameter(number));
    // A number that ends in the last column is not seen.
    if (std::ssize(text) >= maskLineWidth)
        throw DataError("Die Parameter einer Maskengruppe passen nicht in eine Zeile");
    return text;
}

} // namespace

MaskFrame parseMaskFrame(std::string_view line) {
    const auto word = [&](int number) { return Idp13_int(line, number); };
    return {{word(1), word(2)}, {word(3), word(4)}, {word(5), word(6), word(7), word(8)}, word(9), word(10)};
}

MaskReading parseMask(std::string_view file, int number) {
    MaskReading reading{{number, {}}, std::nullopt};
    try {
        MaskReader reader(file);
        reader.seek(number);
        do
            reading.mask.groups.push_back(reader.group());
        while (!reader.atMaskEnd());
    } catch (const MaskFault& fault) {
        reading.fault = fault;
    }
    return reading;
}

std::string writeMaskFile(const std::vector<MaskDefinition>& masks) {
    std::vector<std::string> lines;
    for (const MaskDefinition& mask : masks) {
        lines.emplace_back(1, maskMark);
        lines.push_back(formatInteger(mask.number, numberWidth));
        for (const MaskGroup& group : mask.groups) {
            if (&group != &mask.groups.front())
                lines.emplace_back();
            lines.push_back(formatInteger(static_cast<int>(group.type), numberWidth));
            if (group.current)
                lines.back() += currentMark;
            lines.push_back(parameterText(group));
            for (const std::string& line : group.lines)
                lines.emplace_back(trimRight(line));
        }
    }
    lines.emplace_back(1, maskMark);
    return joinLines(lines);
}

std::string describeMaskFault(MaskFault fault, std::string_view fileName, int number) {
    const std::string name = padded(fileName, 12);
    const std::string text = fault.kind == MaskFault::Kind::NotFound
                                 ? formatted("('    Maskennummer',I4,' in ',A,' nicht gefunden!')", number, name)
                                 : formatted("(' Lesefehler in ',A,' Nr.:',I4,'/',I3,' - ERROR= ',I5)", name, number,
                                             fault.linesRead, conversionStatus);
    return padded(text, faultLineWidth);
}

std::string describeMaskFault(MaskFault fault, int number) {
    const std::string mask = "Maske " + std::to_string(number);
    if (fault.kind == MaskFault::Kind::NotFound)
        return mask + " nicht gefunden.";
    return mask + ": Die " + std::to_string(fault.linesRead + 1) + ". Zeile nach der Maskennummer ist nicht lesbar.";
}

} // namespace vx
