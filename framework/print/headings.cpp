// The texts by which a program presents itself.
#include "framework/print/headings.h"

#include "base/code_page.h"
#include "platform/os/ini.h"

#include <algorithm>

namespace vx {
namespace {

// Builds the window title, the page head and the foot lines from a title, a version and the office
// settings. `Headings::read` makes one version text for both title and head. Head and foot lines
// are then centred through `centredColumn`, over different widths.
constexpr std::size_t windowTitleLength = 41;
constexpr int headerColumns = 40;
constexpr int footerColumns = 76;

std::string officeSetting(std::string_view key, std::string_view fallback = {}) {
    return toDos(os::readIni("vestripk.ini", "Bueroname", key).value_or(std::string(fallback)));
}

/// The first column of `length` characters in the middle of `width`.
int centredColumn(int width, std::size_t length) {
    // Ten characters in 40 columns start at column 16; a text wider than `width` starts at column
    // 1.
    return std::max((width - static_cast<int>(length)) / 2 + 1, 1);
}

FixedText<50> printHeaderOf(std::string_view title, std::string_view version) {
    const int first = centredColumn(headerColumns, title.size() + version.size());
    FixedText<50> header;
    header.put(first, title);
    // A long title gives way to the version: with 38 and 7 characters the version starts at column
    // 33, over the title's end.
    header.put(std::min(first + Lmstrl(title), headerColumns - Lmstrl(version)), version);
    return header;
}

} // namespace

Headings Headings::read(std::string_view title, std::string_view version) {
    const bool withLetter = !officeSetting("PrintVersionsBuchstabe", "NEIN").starts_with("NEIN");
    const std::string versionText = "  V" + std::string(trimRight(version.substr(0, withLetter ? 5 : 4)));
    title = trimRight(title);

    // Here the cut falls at the end, so a long title loses its version.
    Headings headings{(std::string(title) + versionText).substr(0, windowTitleLength),
                      printHeaderOf(title, versionText)};
    for (std::size_t line = 0; line < headings.footers.size(); ++line) {
        const FixedText<80> text = officeSetting("Fuss" + std::to_string(line + 1));
        headings.footers[line].put(centredColumn(footerColumns, text.trimmed().size()), text);
    }
    return headings;
}

} // namespace vx
