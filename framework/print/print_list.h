// A print list: text lines mixed with control records for the viewer. See docs/formats/print_list.md.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx {

/// What a control record asks of the viewer. The numbers are stored.
enum class PrintCommand {
    BeginList = 1,
    EndList = 2,
    KeepTogether = 9, ///< the next `argument` lines go on one page
    BeginHead = 13,   ///< lines up to `EndHead` are repeated on every page; the argument is the head's level
    EndHead = 14,
    EndTable = 15,      ///< the head of level `argument` and deeper ones are repeated no more
    PageNumbering = 16, ///< the argument is 1 for numbered pages, else 0
    PageNumber = 17,    ///< number of the first page
    PositionName = 18,
    FirstTitle = 19,
    ProgramTitle = 20,
    ProgramVersion = 21,
    SecondTitle = 22,
    BeginPart = 23,   ///< 1 the input, 2 the results
    PictureRows = 24, ///< height of the next picture, in lines
    Picture = 25,     ///< the text names a metafile beside the list
    EndDescription = 26,
    PictureSetting = 27, ///< the text is line `argument` of the plot settings for the next picture; 99 ends them
    Heading = 30,
};

struct ControlRecord {
    PrintCommand command{};
    int argument = 0;
    std::string text = " ";
    bool operator==(const ControlRecord&) const = default;
};

/// A line of DOS text, or a control record.
using PrintRecord = std::variant<std::string, ControlRecord>;
using PrintList = std::vector<PrintRecord>;

/// Never fails: a line that is no control record is text.
PrintList parsePrintList(std::string_view bytes);
std::string writePrintList(const PrintList& list);

} // namespace vx
