// The codec of mask files (docs/formats/masks.md). It knows nothing of a screen.
#pragma once

#include "framework/screen/cell.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

constexpr int maskLineWidth = 80;
constexpr int maskMaxLines = 24;
constexpr int maskParameterCount = 15;
constexpr int maskMaxLists = 10;

/// What a group draws. Any other number draws nothing, like `Data`.
enum class GroupType { Data = 0, Text = 1, Box = 2, Graphic = 3, Frames = 4, List = 5, Table = 6 };

/// One group of a mask: 15 parameters and up to 24 text lines.
struct MaskGroup {
    GroupType type = GroupType::Data;
    bool current = false; ///< flagged "*": the first such group becomes the current mask
    std::array<int, maskParameterCount> parameters{};
    std::vector<std::string> lines; ///< DOS text, each padded to 80 characters
    std::string parameterLine;      ///< as it was read; the writer goes by `parameters`

    /// Parameter `number`, counted from 1.
    int parameter(int number) const { return parameters.at(static_cast<std::size_t>(number - 1)); }
    /// The cells that the lines of a text block or box cover.
    CellRect area() const { return {parameter(1), parameter(2), parameter(3), parameter(4)}; }
    /// The cells of a graphic. Parameters 6 to 8 hold its top row, left column and bottom row, each less one.
    CellRect graphicArea() const {
        return {parameter(6) + 1, parameter(7) + 1, parameter(8) + 1 - parameter(6), parameter(9) - parameter(7)};
    }
};

/// One line of a group of frames: a rectangle between the centres of two cells.
struct MaskFrame {
    Cell first;
    Cell last;
    std::array<int, 4> offsets{}; ///< left, top, right and bottom, in pixels of a 640 x 350 screen
    int colour = 0;
    int kind = 0;
};

/// The frame that a text line describes. Throws `DataError` when it holds anything but integers.
MaskFrame parseMaskFrame(std::string_view line);

/// One numbered mask.
struct MaskDefinition {
    int number = 0;
    std::vector<MaskGroup> groups;
};

/// Why a mask could not be read to its end.
struct MaskFault {
    enum class Kind { NotFound, Unreadable };
    Kind kind = Kind::NotFound;
    int linesRead = 0; ///< good lines since the mask's number line
};

/// The groups that were read, and the fault that ended the reading early, if any.
struct MaskReading {
    MaskDefinition mask;
    std::optional<MaskFault> fault;
};

/// Looks up mask `number` in the bytes of a mask file. Every group returned has passed `checkMaskGroup`.
MaskReading parseMask(std::string_view file, int number);

/// The bytes of a mask file that holds `masks`.
std::string writeMaskFile(const std::vector<MaskDefinition>& masks);

/// What (in German) keeps `group` from being drawn or used (a place off the screen, an unknown colour ...), if
/// anything.
std::optional<std::string> checkMaskGroup(const MaskGroup& group);

/// The 56-character line (DOS text) that tells the user of `fault`.
std::string describeMaskFault(MaskFault fault, std::string_view fileName, int number);
/// The same in UTF-8, for a file error that names the file itself: "Maske 900 nicht gefunden."
std::string describeMaskFault(MaskFault fault, int number);

} // namespace vx
