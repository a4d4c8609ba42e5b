// kitbase: the page settings, the write-protection test and other small services.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "base/bytes.h"
#include "base/code_page.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "platform/window/window.h"
#include "suite/services/boundary.h"
#include "suite/services/kitbase.h"

using namespace vx;

namespace {

// Page.dbs: a flag word and the page value. The flag is read from one bit and written to two.
constexpr std::uint64_t pageWordsOffset = 10;
constexpr std::uint16_t pageFlagRead = 0b0100;
constexpr std::uint16_t pageFlagsWritten = 0b1100;

std::string pathSetting(std::string_view key, std::string_view fallback = {}) {
    return toDos(os::readIni("vestripk.ini", "pfade", key).value_or(std::string(fallback)));
}

std::string pageFile() {
    const std::string place = pathSetting("Seiteneinstellungen", "Programm");
    const std::string drive(trim(columns(place, 7, 8)));
    return (place == "Programm" ? pathSetting("ManagerPfade") : drive + pathSetting("data") + '\\') + "Page.dbs";
}

struct ProgramRelease {
    std::string_view code;
    std::string_view version;
    std::string_view title;
};

// The first row whose code begins the caller's counts.
constexpr ProgramRelease releases[] = {
    {"K.420", " 3.00", "Profilbibliothek"}, {"K.455", " 3.00", "Stabwerke"}, {"", " 0.00", "Dummy"}};

// The buffers that callers pass for a release, each with room for the NUL.
constexpr std::size_t versionBuffer = 6;
constexpr std::size_t titleBuffer = 31;
static_assert(std::ranges::all_of(releases, [](const ProgramRelease& row) {
    return row.version.size() < versionBuffer && row.title.size() < titleBuffer;
}));

} // namespace

void RW_Page_dbs(int read, int32_t* flag, int32_t* value) {
    attempt([&] {
        os::File file(pageFile(), read ? os::File::Mode::Read : os::File::Mode::Update);
        const std::string stored = file.readAt(pageWordsOffset, 2 * sizeof(std::uint16_t));
        ByteReader words(stored);
        const std::uint16_t flags = words.u16();
        if (read) {
            *flag = (flags & pageFlagRead) != 0;
            *value = words.i16();
        } else {
            const std::uint16_t changed = *flag & 1 ? flags | pageFlagsWritten : flags & ~pageFlagsWritten;
            file.writeAt(pageWordsOffset, ByteWriter().u16(changed).u16(static_cast<std::uint16_t>(*value)).bytes());
        }
    });
}

int Is_Projekt_Schreibgeschuzt(const char* fileName) {
    std::string path = windowsToDos(fileName);
    const bool silent = path.ends_with('1');
    if (silent)
        path.pop_back();
    if (attempt([&] { const os::File writable(path, os::File::Mode::Update); }))
        return 0;
    if (!silent)
        window::showMessage({"Warnung", "Aktuelles Projekt ist Schreibgeschutzt,\n       Wählen Sie ein anderes.",
                             window::MessageIcon::Warning});
    return 1;
}

int punkt_line(char* separator) {
    separator[0] = os::decimalSeparator();
    separator[1] = '\0';
    return 1;
}

void copyf(const char* source, const char* target, int16_t* error) {
    *error = attempt([&] { os::copyFile(windowsToDos(source), windowsToDos(target)); }) ? 0 : 1;
}

double _dble(float value) {
    constexpr int digits = 7;
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, digits).ptr;
    double widened = value;
    std::from_chars(text.data(), end, widened);
    return widened;
}

int get_versionsnummer(const char* programCode, char* version, char* title, int32_t* length) {
    const ProgramRelease& release = *std::ranges::find_if(releases, [&](const ProgramRelease& row) {
        return std::strncmp(programCode, row.code.data(), row.code.size()) == 0;
    });
    copyOut(release.version, version, versionBuffer);
    *length = static_cast<int32_t>(copyOut(release.title, title, titleBuffer));
    return *length;
}
