// The start of an input, and the checks as the user meets them.
#include "section/thinwall/thin_input.h"

#include "base/records.h"
#include "framework/masks/help_boxes.h"
#include "framework/masks/masks.h"
#include "platform/os/files.h"
#include "platform/window/window.h"
#include "section/draw/notices.h"

namespace vx {
namespace {

/// The help text that is shown while the rows are tested against each other.
constexpr int overlapNotice = 24;

ProfileDirectory Pr_lese_readDirectory(Console& console) {
    if (!os::exists(profileLibraryFile)) {
        showMessage(console, ThinMessage::NoLibrary);
        return {};
    }
    try {
        return ProfileDirectory(os::parseFile(profileLibraryFile, parseProfileLibrary));
    } catch (const os::FileError& error) {
        window::showMessage({"Fehler", error.what(), window::MessageIcon::Error});
        return {};
    }
}

ThinInputTexts readTexts(Console& console) {
    rdmsk(console, thinInputMasks, 1);
    const auto label = [&](int line, int width) { return columns(msktxt(console, line), 1, width); };
    return {label(1, 6), label(2, 7), label(3, 18), label(4, 6), label(5, 10), label(9, 14)};
}

std::optional<ThinComplaint> reported(Console& console, std::optional<ThinComplaint> complaint) {
    if (complaint)
        showMessage(console, complaint->message);
    return complaint;
}

} // namespace

void Dun_ini(ThinInput& input, ThinSection& section) {
    input.directory = Pr_lese_readDirectory(input.console);
    input.texts = readTexts(input.console);
    resetThinSection(section, input.directory);
    Pr_tmp_write(section);
}

void Pr_tmp_write(const ThinSection& section) {
    DirectRecords records(256);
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
    if (const auto complaint = checkRowPlates(section.rows))
        return reported(console, complaint);
    showCheckNotice(console, overlapNotice);
    return reported(console, checkRowGeometry(section.rows));
}

} // namespace vx
