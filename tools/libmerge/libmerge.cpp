// Merging an update into the profile library.
#include "tools/libmerge/libmerge.h"

#include "base/records.h"
#include "platform/os/files.h"

namespace vx {
namespace {

constexpr int oldRecordLength = 80;
/// In both formats the directory is one run of bytes, and the families begin behind record 3.
constexpr int directoryRecords = 3;

/// The update's standard families, as a library of their own.
ProfileLibrary parseUpdate(std::string_view bytes) {
    ProfileLibrary update = parseProfileLibrary(bytes);
    // Checked before the resize, which would otherwise pad `families` with blank entries if the
    // count were too high.
    if (update.standardCount < 1 || update.standardCount > std::ssize(update.families))
        throw DataError("Die Datei nennt " + std::to_string(update.standardCount) + " Standardreihen und enthält " +
                        std::to_string(update.families.size()) + " Profilreihen");
    // Drops what follows the standard families, so that `libmerge` can append the user's directly
    // behind them.
    update.families.resize(update.standardCount);
    update.recordLengthWord = ProfileLibrary::recordLength;
    return update;
}

} // namespace

ProfileLibrary parseOldProfileLibrary(std::string_view bytes) {
    // The old records are the beginnings of today's, under the same numbers.
    const DirectRecords old(oldRecordLength, std::string(bytes));
    if (old.count() < directoryRecords)
        throw DataError("Das Verzeichnis der Profilreihen ist unvollständig");
    ByteWriter widened;
    // The directory's 240 bytes stay together and the filler goes behind them; padding each
    // 80-byte record would tear the run apart.
    widened.raw(bytes.substr(0, directoryRecords * oldRecordLength));
    widened.fillTo(directoryRecords * ProfileLibrary::recordLength);
    // Each family record is padded singly and so keeps its number: record 4, old bytes 240 to 319,
    // begins right behind the widened directory.
    for (int record = directoryRecords + 1; record <= old.count(); ++record)
        widened.raw(old.read(record)).fillTo(record * ProfileLibrary::recordLength);

    ProfileLibrary library = parseProfileLibrary(widened.bytes());
    for (ProfileFamily& family : library.families) {
        FamilyWords& words = family.header.words;
        // The right side is built before the assignment, so both switches survive while the other
        // words return to their defaults.
        words = {.firstSwitch = words.firstSwitch, .secondSwitch = words.secondSwitch};
    }
    return library;
}

void libmerge() {
    ProfileLibrary merged = os::parseFile(libraryUpdateFile, parseUpdate);
    const bool current = os::exists(profileLibraryFile);
    // The old file counts only when there is no current one; with neither, the source is empty and
    // the update alone becomes the library.
    const bool old = !current && os::exists(oldLibraryFile);
    const ProfileLibrary source = current ? os::parseFile(profileLibraryFile, parseProfileLibrary)
                                  : old   ? os::parseFile(oldLibraryFile, parseOldProfileLibrary)
                                          : ProfileLibrary{};

    for (std::size_t user = source.standardFamilies(); user < source.families.size(); ++user)
        merged.families.push_back(source.families[user]);
    // Tested before anything is written, so too many families leave the files as they were.
    if (merged.families.size() > ProfileLibrary::maxFamilies)
        throw Error("Die neuen und Ihre eigenen Profilreihen sind zusammen " + std::to_string(merged.families.size()) +
                    ", die Profildatei fasst höchstens 50. Sie wurde nicht geändert.");

    os::replaceFile(profileLibraryFile, writeProfileLibrary(merged));
    // Removed only after the new library is written; if that throws, the user's families are still
    // in the old file.
    if (old)
        os::removeFiles(oldLibraryFile);
}

} // namespace vx
