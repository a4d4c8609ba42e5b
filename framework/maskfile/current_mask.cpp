// Capturing a mask's current group and its choice lists.
#include "framework/maskfile/current_mask.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/os/files.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int entryTextWidth = 50;

ListDefinitionEntry listEntry(std::string_view line, const ListDefinition& list) {
    ListDefinitionEntry entry{padded(line, entryTextWidth), 0, padded("", entryTextWidth)};
    const int first = list.valueColumns / 100;
    const int count = list.valueColumns % 100;
    if (count <= 0)
        return entry;
    const std::string field = columns(line, first, first + count - 1);
    entry.value = readIntegerField(field);
    if (!entry.value) {
        const std::string rest = columns(line, list.width + 1, maskLineWidth);
        entry.secondText = padded(isBlank(rest) ? field : rest, entryTextWidth);
    }
    return entry;
}

ListDefinition listOf(const MaskGroup& group) {
    ListDefinition list{group.parameter(1), group.parameter(2), group.parameter(4),
                        group.parameter(5), group.parameter(6), {}};
    std::vector<std::string> lines = group.lines;
    if (group.parameter(7) > 0)
        lines.resize(group.parameter(7));
    for (const std::string& line : lines)
        list.entries.push_back(listEntry(line, list));
    return list;
}

/// How many of `wanted` integers `format` reads from one line: as many as it writes as zeros without a fault.
int integerItems(std::string_view format, int wanted) {
    for (int count = 1; count <= wanted; ++count) {
        try {
            formatLine(format, FormatValues(static_cast<std::size_t>(count), FormatValue(0)));
        } catch (const FormatError&) {
            return count - 1;
        }
    }
    return std::max(wanted, 0);
}

} // namespace

std::string CurrentMask::msktxt(int number) const {
    return padded(number >= 1 && number <= maskMaxLines ? text_[number - 1] : "", maskLineWidth);
}

void MaskFormat::refuse(const FormatError& error) const {
    if (fileName_.empty())
        throw error;
    throw os::FileError(fileName_, "Maske " + std::to_string(mask_) + ", Textzeile " + std::to_string(line_) + ": " +
                                       error.what());
}

void MaskFormat::overwrite(int first, std::string_view text) {
    vx::overwrite(text_, first, text);
}

std::string formatLine(const MaskFormat& format, const FormatValues& values, Overflow overflow) {
    try {
        return formatLine(format.text_, values, overflow);
    } catch (const FormatError& error) {
        if (overflow == Overflow::Throw) {
            // Only a fault that asterisks would not hide is the format's.
            try {
                formatLine(format.text_, values);
            } catch (const FormatError& fault) {
                format.refuse(fault);
            }
            throw;
        }
        format.refuse(error);
    }
}

MaskFormat CurrentMask::format(int number) const {
    MaskFormat format(msktxt(number), fileName_, number_, number);
    try {
        formatLines(format.text_, {});
    } catch (const FormatError& error) {
        format.refuse(error);
    }
    return format;
}

std::vector<int> CurrentMask::integers(int number, int formatNumber, int count) const {
    const MaskFormat format = this->format(formatNumber);
    if (const int items = integerItems(format.text_, count); items < count)
        format.refuse(FormatError("Format \"" + fromDos(trim(format.text_)) + "\": Die Zeile braucht " +
                                  std::to_string(count) + " ganze Zahlen, das Format hat nur " + std::to_string(items) +
                                  " Felder der Art I."));
    std::vector<int> values;
    try {
        for (const FormatValue& value : readFormatted(format.text_, {msktxt(number)}, count))
            values.push_back(static_cast<int>(value.integer()));
    } catch (const FormatError& error) {
        MaskFormat(msktxt(number), fileName_, number_, number).refuse(error);
    }
    return values;
}

int CurrentMask::mskpar(int number) const {
    return number >= 1 && number <= maskParameterCount ? parameters_[number - 1] : 0;
}

void CurrentMask::setpar(int number, int value) {
    if (number >= 1 && number <= maskParameterCount)
        parameters_[number - 1] = value;
}

MaskWindow CurrentMask::Mxxx() const {
    return {mskpar(1), mskpar(2), mskpar(4), mskpar(5)};
}

const ListDefinition& CurrentMask::list(int number) const {
    return lists_.at(number - 1);
}

void CurrentMask::begin(std::string_view fileName, int number) {
    fileName_ = fileName;
    number_ = number;
    listCount_ = 0;
    capturing_ = true;
}

void CurrentMask::take(const MaskGroup& group) {
    buffer_.front() = group.parameterLine;
    std::ranges::copy(group.lines, buffer_.begin());
    if (capturing_) {
        text_ = buffer_;
        parameters_ = group.parameters;
        capturing_ = !group.current;
    }
    if (group.type == GroupType::List)
        lists_.at(listCount_++) = listOf(group);
}

void CurrentMask::noteFault(std::string_view line) {
    text_.back() = line;
}

CurrentMask loadMask(std::string_view fileName, int number) {
    const MaskReading reading = parseMask(os::readFile(fileName), number);
    if (reading.fault)
        throw os::FileError(fileName, describeMaskFault(*reading.fault, number));
    CurrentMask mask;
    mask.begin(fileName, number);
    for (const MaskGroup& group : reading.mask.groups)
        mask.take(group);
    return mask;
}

} // namespace vx
