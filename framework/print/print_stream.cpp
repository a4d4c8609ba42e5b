// Collects what a program prints.
#include "framework/print/print_stream.h"

#include "base/text.h"
#include "platform/os/files.h"

namespace vx {

namespace {

// Gathers text lines and control records in one list, in the order of the calls, and writes them
// out on `save`. Text goes through `Fnwz7`, which splits it, and control records go through
// `Zeilzn`. Saving leaves the records in place, so a new list needs `restart` first.
constexpr std::size_t longestLine = 80;

/// Lines of the plot settings that a picture brings along, and the mark that ends them.
constexpr int pictureSizeLine = 15;
constexpr int pictureWindowLine = 5;
constexpr int endOfSettings = 99;

} // namespace

void PrintStream::save(std::string_view path) const {
    os::replaceFile(path, writePrintList(records_));
}

void PrintStream::Fnwz7(std::string_view text) {
    std::size_t start = 0;
    // The test comes last so that an empty text still gives one empty line; 160 characters give
    // two lines, not three.
    do {
        records_.emplace_back(std::string(text.substr(start, longestLine)));
        start += longestLine;
    } while (start < text.size());
}

void PrintStream::Wprint(std::string_view line) {
    Fnwz7(padded(line, printColumns));
}

void PrintStream::Zeilzn(PrintCommand command, int argument, std::string_view text) {
    records_.emplace_back(ControlRecord{command, argument, std::string(text)});
}

void PrintStream::placePicture(std::string_view name, int rows) {
    const std::string height = std::to_string(rows);
    Zeilzn(PrintCommand::PictureSetting, pictureSizeLine, "80 6 8 " + height + " 0");
    Zeilzn(PrintCommand::PictureSetting, pictureWindowLine, "1 " + height + " 79 1 25 80");
    // The end mark must follow the settings and precede the picture's own records.
    Zeilzn(PrintCommand::PictureSetting, endOfSettings);
    Zeilzn(PrintCommand::PictureRows, rows);
    Zeilzn(PrintCommand::Picture, 0, trimRight(name));
}

std::vector<std::string> PrintStream::lines() const {
    std::vector<std::string> lines;
    for (const PrintRecord& record : records_)
        if (const auto* line = std::get_if<std::string>(&record))
            lines.emplace_back(trimRight(*line));
    // Control records are skipped, so an index here is not an index into `records_`.
    return lines;
}

} // namespace vx
