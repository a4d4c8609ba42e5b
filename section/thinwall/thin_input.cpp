// The start of an input, and the checks as the user meets them.
#include "section/thinwall/thin_input.h"

#include "base/records.h"
#include "framework/masks/help_boxes.h"
#include "platform/os/files.h"
#include "platform/window/window.h"
#include "section/draw/notices.h"

namespace vx {
namespace {

// Loads the profile library into the input, puts the section in its starting state and joins the
// geometric checks to their messages. `Dun_ini` comes first, since the windows draw on the
// directory and texts that it fills in. The checks hand back the complaint they have shown, so a
// caller can return to the place concerned.
constexpr std::size_t chosenRecordLength = 256;

/// Nothing, after telling the user, when the library is missing or damaged.
std::optional<ProfileDirectory> Pr_lese_readDirectory(Console& console) {
    if (!os::exists(profileLibraryFile)) {
        showMessage(console, ThinMessage::NoLibrary);
        return std::nullopt;
    }
    try {
        // A `FileError` from reading ends here as a message box; other exceptions pass on to the
        // caller.
        return ProfileDirectory(os::parseFile(profileLibraryFile, parseProfileLibrary));
    } catch (const os::FileError& error) {
        window::showMessage({"Fehler", error.what(), window::MessageIcon::Error});
        return std::nullopt;
    }
}

std::optional<ThinComplaint> reported(Console& console, std::optional<ThinComplaint> complaint) {
    if (complaint)
        showMessage(console, complaint->message);
    return complaint;
}

} // namespace

void Dun_ini(ThinInput& input, ThinSection& section) {
    std::optional<ProfileDirectory> directory = Pr_lese_readDirectory(input.console);
    // The captions come from the masks, not from the library: without them the windows would show blank buttons.
    if (directory || input.texts.inputLabel.empty())
        input.texts = thinInputTexts();
    if (!directory)
        return;
    input.directory = std::move(*directory);
    // Needs the new directory in place, and must precede the write, which stores the profiles of
    // the section just reset.
    resetThinSection(section, input.directory);
    Pr_tmp_write(section);
}

void Pr_tmp_write(const ThinSection& section) {
    DirectRecords records(chosenRecordLength);
    // Runs to `maxRows` inclusive, so there are 21 records whatever the number of rows. Record 1
    // holds the profile of kind W, and row n goes to record n + 1: with 3 rows, records 2 to 4 are
    // theirs and 5 to 21 repeat kind W.
    for (std::size_t row = 0; row <= ThinSection::maxRows; ++row) {
        const bool exists = row >= 1 && row <= section.rows.size();
        ByteWriter out;
        writeChosenProfile(out, (exists ? section.rows[row - 1] : section.rolledProfile).profile);
        records.write(static_cast<int>(row) + 1, out.bytes());
    }
    os::writeFile(chosenProfilesFile, records.bytes());
}

void showMessage(Console& console, ThinMessage message) {
    Pomoc_help(console, static_cast<int>(message));
}

std::optional<ThinComplaint> Dun_stes_checkPlates(Console& console, const ThinSection& section) {
    return reported(console, checkPlates(section.plates));
}

std::optional<ThinComplaint> Dun_vtes(Console& console, const ThinSection& section) {
    // A complaint about the plates ends the check, so the notice and the geometry check are for
    // rows that have passed this one.
    if (const auto complaint = checkRowPlates(section.rows))
        return reported(console, complaint);
    showCheckNotice(console, static_cast<int>(ThinMessage::Checking));
    return reported(console, checkRowGeometry(section.rows));
}

} // namespace vx
