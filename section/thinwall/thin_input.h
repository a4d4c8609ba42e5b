// The input of a thin-walled section: its start, the window of each kind, and the checks with their messages.
// The windows restore the screen, but leave a mask of their own as the current one.
#pragma once

#include "framework/fields/console.h"
#include "section/thinwall/checks.h"
#include "section/thinwall/input_texts.h"

#include <string_view>

namespace vx {

constexpr std::string_view thinHelpBase = "dunsxv";
constexpr std::string_view chosenProfilesFile = "pr_tmp.tmp";

/// What every window needs. `Dun_ini` fills in the directory and the texts.
struct ThinInput {
    Console& console;
    ProfileDirectory directory{};
    ThinInputTexts texts{};
};

/// Starts an input: reads the profile library and the texts, empties the section and writes `pr_tmp.tmp`. A missing or
/// damaged library is reported, and then the directory, the section and `pr_tmp.tmp` stay as they are; an input that
/// has no texts yet still gets them.
void Dun_ini(ThinInput& input, ThinSection& section);

/// Writes the section's profiles as `pr_tmp.tmp`; rows that do not exist get the profile of kind W.
void Pr_tmp_write(const ThinSection& section);

/// `ValuesOnly` lets the user change lengths, but not which elements there are or how they are turned.
enum class TableMode { Full, ValuesOnly };

enum class ProfileListing { Profiles, WithAutomaticChoice };

/// `Holes` opens the hole window at once: for holes that a check has refused.
enum class RolledStart { Fields, Holes };

/// The window of kind W: family, profile, angle and holes. The caller checks the holes.
void Dun_wtyp(const ThinInput& input, ThinSection& section, RolledStart start = RolledStart::Fields,
              ProfileListing listing = ProfileListing::Profiles);

/// The table of kind S, beside a live picture. Only Esc leaves it unchecked.
void Dun_styp(const ThinInput& input, ThinSection& section, TableMode mode = TableMode::Full);

/// The table of kind G. Esc and PgUp leave it unchecked.
void Dun_vtyp_input(const ThinInput& input, ThinSection& section, TableMode mode = TableMode::Full);

/// The hole window of a plate or a profile. Holes that were left without a size are dropped.
void Dun_wloc_holeWindow(const ThinInput& input, const ThinSection& section, ThinElement& element);

/// Shows a message of `thinHelpBase`, which must be the console's help base.
void showMessage(Console& console, ThinMessage message);

/// `checkPlates`, with its message shown.
std::optional<ThinComplaint> Dun_stes_checkPlates(Console& console, const ThinSection& section);

/// The checks of kind G, with their notice and their message shown.
std::optional<ThinComplaint> Dun_vtes(Console& console, const ThinSection& section);

} // namespace vx
