// The installation, its drives and the path resolver.
#include "platform/os/paths.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/os/system.h"

#include <cerrno>
#include <cstdlib>
#include <map>

namespace vx::os {
namespace {

namespace fs = std::filesystem;

// Resolves a DOS path in two steps: `startOf` picks the root and the starting directory, then
// `hostPath` goes down name by name and looks up the spelling on disk. Drives are directories, or
// links to them, with one-letter names in the installation root, which is worked out from the
// environment at every call. Directory lookups and wildcards compare names in the same folded
// form. No lookup is cached, so files and drives may change between calls.
constexpr std::string_view separators = "\\/";

std::string reasonOf(int code) {
    static const std::map<int, const char*> reasons = {
        {ENOENT, "Die Datei oder ihr Verzeichnis ist nicht vorhanden."},
        {ENOTDIR, "Das Verzeichnis ist nicht vorhanden."},
        {EACCES, "Die Datei ist schreibgeschützt oder der Zugriff ist nicht erlaubt."},
        {EPERM, "Der Zugriff ist nicht erlaubt."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOSPC, "Der Datenträger ist voll."},
        {EDQUOT, "Das Speicherkontingent ist erschöpft."},
        {EFBIG, "Die Datei wird zu groß."},
        {EISDIR, "Der Name gehört zu keiner gewöhnlichen Datei."},
        {ENAMETOOLONG, "Der Name ist zu lang."},
        {EINVAL, "Der Name ist unzulässig."},
        {EWOULDBLOCK, "Ein anderes Programm hält die Datei gesperrt."},
    };
    const auto found = reasons.find(code);
    // A code outside the table still gives a text: 5 becomes "Ein-/Ausgabefehler 5."
    return found != reasons.end() ? found->second : "Ein-/Ausgabefehler " + std::to_string(code) + ".";
}

std::string_view withoutTrailingDots(std::string_view name) {
    // For a name of dots and blanks only, `npos + 1` wraps to 0 and the result is empty.
    // `hostPath` and `isPlainName` rely on that.
    return name.substr(0, name.find_last_not_of(". ") + 1);
}

/// What two spellings of one name have in common.
std::u32string folded(std::string_view utf8) {
    std::u32string name = decodeUtf8(withoutTrailingDots(utf8));
    // Upper and lower case lie 32 apart in both ranges, so Ä (U+00C4) becomes ä (U+00E4). The
    // multiplication sign sits among the capitals but is no letter, and ß lies just past the
    // range.
    for (char32_t& character : name)
        if ((character >= U'A' && character <= U'Z') || (character >= U'À' && character <= U'Þ' && character != U'×'))
            character += U'a' - U'A';
    return name;
}

/// `directory`/`name`, in the spelling that the directory has for it.
fs::path child(const fs::path& directory, const std::string& name) {
    std::error_code error;
    // The exact spelling wins without a scan of the directory. `symlink_status` does not follow
    // links, so a link whose target is gone still counts as present.
    if (!fs::exists(fs::symlink_status(directory / name, error))) {
        const std::u32string wanted = folded(name);
        for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error))
            if (folded(entry->path().filename().native()) == wanted)
                return entry->path();
    }
    return directory / name;
}

fs::path driveRoot(char letter) {
    return child(installationRoot(), lowerCase({&letter, 1}));
}

/// A directory as the root that cannot be left and the way down from it.
struct Place {
    char drive = '\0'; ///< none outside the installation
    fs::path root;
    fs::path below;
};

Place currentPlace() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    for (const char letter : driveLetters()) {
        const fs::path root = driveRoot(letter);
        // Both sides must be free of links, or a drive that is itself a link would never contain
        // the current directory. An unreachable drive gives an empty result and is passed over; a
        // result that starts with ".." means the directory lies elsewhere.
        const fs::path below = current.lexically_relative(fs::canonical(root, error));
        if (!below.empty() && *below.begin() != "..")
            return {letter, root, below == "." ? fs::path() : below};
    }
    return {'\0', current, {}};
}

/// Where `path` begins; takes the drive off it.
Place startOf(std::string_view& path) {
    // A drive letter always leads to that drive's root, with or without a separator: `D:X` and
    // `D:\X` name the same file, whatever the current directory is.
    if (path.size() >= 2 && path[1] == ':') {
        const char letter = upperCase(path).front();
        if (letter < 'A' || letter > 'Z')
            throw FileError(path, EINVAL);
        path.remove_prefix(2);
        return {letter, driveRoot(letter), {}};
    }
    Place place = currentPlace();
    // A leading separator means the root of the current drive, or of C when the current directory
    // lies on none.
    if (path.find_first_of(separators) == 0)
        return {place.drive, place.drive ? place.root : driveRoot('C'), {}};
    return place;
}

fs::path configuredRoot() {
    if (const auto home = environmentVariable("VESTRIX_HOME"))
        return *home;
    if (const auto data = environmentVariable("XDG_DATA_HOME"))
        return fs::path(*data) / "vestrix";
    return fs::path(environmentVariable("HOME").value_or(".")) / ".local/share/vestrix";
}

} // namespace

FileError::FileError(std::string_view dosPath, int code) : FileError(dosPath, reasonOf(code)) {
    // The delegated constructor leaves the code at 0, so it is set afterwards.
    code_ = code;
}

FileError::FileError(std::string_view dosPath, const std::string& reason)
    : Error(fromDos(trimRight(untilNul(dosPath))) + ": " + reason), path_(trimRight(dosPath)) {}

fs::path installationRoot() {
    // A relative setting is resolved against the current directory, so the result would move with
    // it; `changeDirectory` pins it first.
    return fs::absolute(configuredRoot());
}

fs::path programDirectory() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path shippedDataDirectory() {
    return programDirectory().parent_path() / "share/vestrix";
}

std::string driveLetters() {
    std::string letters;
    std::error_code error;
    for (fs::directory_iterator entry(installationRoot(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = upperCase(entry->path().filename().native());
        // Kept apart from `error`, which ends the loop: one drive whose target is unreachable must
        // not hide the drives after it.
        std::error_code unreachable;
        if (name.size() == 1 && name >= "A" && name <= "Z" && entry->is_directory(unreachable))
            letters += name;
    }
    // `unique` removes only neighbours, hence the sort. Directories `c` and `C` side by side count
    // as one drive.
    std::ranges::sort(letters);
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

bool isLinkedDrive(char letter) {
    std::error_code error;
    return fs::is_symlink(driveRoot(letter), error);
}

bool liesOnItsDrive(std::string_view dosPath) {
    std::error_code error;
    // `canonical` fails for a missing file and leaves `target` empty, which makes the answer
    // false. The drive's root is resolved as well, so a linked drive does not itself count as
    // leaving the drive.
    const fs::path target = fs::canonical(hostPath(dosPath), error);
    const fs::path below = target.lexically_relative(fs::canonical(startOf(dosPath).root, error));
    return !target.empty() && !below.empty() && *below.begin() != "..";
}

fs::path hostPath(std::string_view dosPath) {
    if (dosPath.find('\0') != std::string_view::npos)
        throw FileError(dosPath, EINVAL);
    std::string_view rest = trimRight(dosPath);
    Place place = startOf(rest);
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find_first_of(separators));
        // Takes the separator along with the name; the last name has none, hence the `min`.
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
        // Must be tested before the dots are stripped, which would leave nothing of "..". The
        // parent of an empty path is empty, so going up ends at the root. A "." and the empty name
        // between two separators are skipped below.
        if (name == "..")
            place.below = place.below.parent_path();
        else if (const std::string_view plain = withoutTrailingDots(name); !plain.empty())
            place.below /= child(place.root / place.below, fromDos(plain)).filename();
    }
    return place.below.empty() ? place.root : place.root / place.below;
}

std::optional<std::string> currentDirectory() {
    const Place place = currentPlace();
    if (!place.drive)
        return std::nullopt;
    std::string path{place.drive, ':', '\\'};
    // `vestrix/p1w` on drive C gives `C:\VESTRIX\P1W\`; at the drive's root the loop adds nothing
    // and `C:\` remains.
    for (const fs::path& name : place.below)
        path += upperCase(toDos(name.native())) + '\\';
    return path;
}

void changeDirectory(std::string_view dosPath) {
    // A relative installation must stay where it is, for this program and for those that it starts.
    if (configuredRoot().is_relative())
        ::setenv("VESTRIX_HOME", installationRoot().c_str(), 1);
    std::error_code error;
    fs::current_path(hostPath(dosPath), error);
    if (error)
        throw FileError(dosPath, error.value());
}

bool isPlainName(std::string_view name) {
    // Taken as unsigned, so that umlauts in the DOS code page do not turn negative and pass for
    // control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return !withoutTrailingDots(name).empty() && name.find_first_of("\\/:*?\"<>|") == std::string_view::npos &&
           std::ranges::none_of(name, isControl);
}

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    const std::u32string text = folded(fromDos(name));
    if (pattern.ends_with(".*") && text.find(U'.') == std::u32string::npos)
        pattern.remove_suffix(2);
    // fits[n]: the pattern read so far fits the first n characters of the name.
    std::vector<bool> fits(text.size() + 1);
    fits[0] = true;
    for (const char32_t symbol : folded(fromDos(pattern))) {
        std::vector<bool> next(fits.size());
        next[0] = symbol == U'*' && fits[0];
        // A star either stands for nothing (`fits[n]`) or takes one more character (`next[n -
        // 1]`); other symbols use up exactly one. For the name "ab" and the pattern "a*", `fits`
        // goes from 1,0,0 to 0,1,0 and then 0,1,1, and the last entry says that the whole name
        // fits.
        for (std::size_t n = 1; n < next.size(); ++n)
            next[n] =
                symbol == U'*' ? fits[n] || next[n - 1] : fits[n - 1] && (symbol == U'?' || symbol == text[n - 1]);
        fits = std::move(next);
    }
    return fits.back();
}

} // namespace vx::os
