// The codec of a pair of help files, index and text (docs/formats/help.md). It knows nothing of a screen.
#pragma once

#include "framework/screen/cell.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

constexpr int helpLineWidth = 78;
constexpr int helpMaxLines = 24;

/// What the help files hold under one number. Texts are DOS text.
struct HelpEntry {
    CellRect window;
    std::vector<std::string> lines;
    std::string metafile; ///< a bare file name; empty without a picture
};

/// The bytes of the two files.
struct HelpFiles {
    std::string index;
    std::string text;
};

/// The names of the two files for a help base; a base of ten characters loses its last one.
std::string helpIndexName(std::string_view base);
std::string helpTextName(std::string_view base);

/// Text |`number`| with the window it is shown in: across the foot of the screen for a positive number, else the one
/// its record names. Always on the screen, with at most 24 lines. Nothing when the files hold no such text.
std::optional<HelpEntry> parseHelpText(const HelpFiles& files, int number);

/// Picture `number` with its window. Nothing when the index holds no such picture, or names a file outside its folder.
std::optional<HelpEntry> parseHelpPicture(std::string_view index, int number);

/// The files that hold `entries`, by their numbers from 1. Throws `DataError` when the texts are too many.
HelpFiles writeHelpFiles(const std::map<int, HelpEntry>& entries);

} // namespace vx
