// The printed list of the profile library. It needs the masks' texts, but no screen.
#pragma once

#include "framework/print/print_stream.h"
#include "section/profiles/library.h"

#include <bitset>
#include <cstdint>

namespace vx {

constexpr std::string_view libraryListFile = "DRUCK.LST";

/// What the user sets in the print selection.
struct PrintChoice {
    bool toPrinter = false;
    bool wholeLibrary = true;
    std::int32_t numbered = 0;
    std::int32_t firstPage = 1;
    /// By the places of family and profile.
    std::array<std::bitset<ProfileFamily::maxProfiles>, ProfileLibrary::maxFamilies> marks{};
};

/// Prints the whole list. A numbered one ends by setting the page number back to `pageBefore`.
void listLibrary(PrintStream& stream, const ProfileLibrary& library, const PrintChoice& choice,
                 std::string_view version, int pageBefore);

} // namespace vx
