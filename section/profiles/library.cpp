// Reading and writing the profile library.
#include "section/profiles/library.h"

#include "base/error.h"
#include "base/records.h"

#include <algorithm>

namespace vx {
namespace {

/// Records 1 and 2 are the directory, and record 3 is not used.
constexpr int firstHeaderRecord = 4;

struct DirectoryPair {
    int header = 0;
    int count = 0;

    bool overlaps(DirectoryPair other) const {
        // A pair covers its header record and the count records after it, both ends included.
        // Header 4 with 3 profiles takes records 4 to 7, so a family starting at 8 does not
        // overlap it, but one at 7 does.
        return header <= other.header + other.count && other.header <= header + count;
    }
};

[[noreturn]] void refuseFamily(std::size_t index, const std::string& reason) {
    throw DataError("Profilreihe " + std::to_string(index + 1) + " " + reason);
}

void checkCount(std::size_t index, std::ptrdiff_t count) {
    // Runs on reading and on writing. The count is signed, so a negative number from the file is
    // caught here before it serves as a loop bound, and a count that is too large before it is
    // narrowed to 16 bits.
    if (count < 0 || count > std::ptrdiff_t{ProfileFamily::maxProfiles})
        refuseFamily(index, "hat " + std::to_string(count) + " Profile, möglich sind 0 bis 100");
}

/// The pairs before the first one without a header record, each checked against the file and the earlier ones. A
/// directory that leaves out families or records is refused: read as it stands, it would lose them at the next
/// write-back.
std::vector<DirectoryPair> readPairs(ByteReader in, int recordCount) {
    std::vector<DirectoryPair> all;
    // Braces evaluate their items from left to right, so the header is read before the count. As
    // plain function arguments the two reads could happen in either order.
    for (std::size_t i = 0; i < ProfileLibrary::maxFamilies; ++i)
        all.push_back({in.i16(), in.i16()});
    const auto unused = [](DirectoryPair pair) { return pair.header <= 0; };
    const auto end = std::ranges::find_if(all, unused);
    // A used pair after the first unused one means a gap. If pair 3 is unused and pair 4 is not,
    // the message names family 3 as absent and family 4 as present.
    if (const auto later = std::find_if_not(end, all.end(), unused); later != all.end()) {
        const std::string next = std::to_string(later - all.begin() + 1);
        refuseFamily(static_cast<std::size_t>(end - all.begin()),
                     "fehlt im Verzeichnis, obwohl Profilreihe " + next + " darin steht");
    }

    std::vector<DirectoryPair> pairs;
    int referenced = 0;
    for (auto pair = all.begin(); pair != end; ++pair) {
        // A pair is appended only after it has passed its checks, so pairs.size() is the index of
        // the one being checked.
        checkCount(pairs.size(), pair->count);
        // Records count from 1, so a family may end exactly on recordCount.
        if (pair->header + pair->count > recordCount)
            refuseFamily(pairs.size(), "reicht über das Ende der Datei hinaus");
        if (pair->header < firstHeaderRecord ||
            std::ranges::any_of(pairs, [&](DirectoryPair earlier) { return pair->overlaps(earlier); }))
            refuseFamily(pairs.size(), "überschneidet sich mit anderen Daten");
        pairs.push_back(*pair);
        referenced += 1 + pair->count;
    }
    // The pairs are now known to lie within the file without overlapping, so the difference is the
    // exact number of records that no family owns. With 20 records, families of 10 and 5 profiles
    // own 11 + 6 = 17, and 20 - 3 - 17 leaves 0. A file of two records and no families gives -1,
    // which is accepted.
    if (const int unreferenced = recordCount - (firstHeaderRecord - 1) - referenced; unreferenced > 0)
        throw DataError(std::to_string(unreferenced) +
                        " Sätze der Datei gehören zu keiner Profilreihe des Verzeichnisses");
    return pairs;
}

ProfileFamily readFamily(const DirectRecords& records, DirectoryPair pair) {
    ByteReader header(records.read(pair.header));
    ProfileFamily family{readFamilyHeader(header), {}};
    for (int place = 1; place <= pair.count; ++place) {
        ByteReader in(records.read(pair.header + place));
        family.profiles.push_back(readProfile(in));
    }
    return family;
}

/// The pairs run on from record 1 into record 2, and three words follow them.
constexpr std::size_t wordsOffset = 4 * ProfileLibrary::maxFamilies;

} // namespace

std::size_t ProfileLibrary::standardFamilies() const {
    constexpr std::size_t usualCount = 21;
    // A stored count outside 1 to maxFamilies is replaced by the usual one.
    return standardCount >= 1 && standardCount <= std::ptrdiff_t{maxFamilies} ? standardCount : usualCount;
}

// Computed from the sizes of the families before it, as if all were packed in order; this is the
// layout that writeProfileLibrary produces, not a number kept from reading. Families of 10 and 5
// profiles start at records 4 and 15. Changing an earlier family's size moves all later headers.
int ProfileLibrary::headerRecord(std::size_t familyIndex) const {
    int record = firstHeaderRecord;
    for (std::size_t i = 0; i < familyIndex; ++i)
        record += 1 + static_cast<int>(families.at(i).profiles.size());
    return record;
}

ProfileLibrary parseProfileLibrary(std::string_view bytes) {
    const DirectRecords records(ProfileLibrary::recordLength, std::string(bytes));
    // The pairs and the words after them reach into record 2, so both records must exist before
    // anything is read from them.
    if (records.count() < 2)
        throw DataError("Das Verzeichnis der Profilreihen ist unvollständig");
    ByteReader in(bytes);
    ProfileLibrary library;
    for (const DirectoryPair pair : readPairs(in, records.count()))
        library.families.push_back(readFamily(records, pair));
    // readPairs advances its own copy of the reader, so the position is set outright here.
    in.seek(wordsOffset);
    library.spareWord = in.i16();
    library.standardCount = in.i16();
    library.recordLengthWord = in.i16();
    return library;
}

std::string writeProfileLibrary(const ProfileLibrary& library) {
    constexpr std::size_t recordLength = ProfileLibrary::recordLength;
    // More pairs than maxFamilies would run past wordsOffset into the place of the three words.
    if (library.families.size() > ProfileLibrary::maxFamilies)
        throw DataError("Die Profildatei fasst höchstens 50 Profilreihen");
    ByteWriter out;
    for (std::size_t i = 0; i < library.families.size(); ++i) {
        const std::ptrdiff_t count = std::ssize(library.families[i].profiles);
        checkCount(i, count);
        // The narrowing loses nothing: with at most 50 families of 100 profiles, the last header
        // is record 4 + 49 * 101 = 4953.
        out.i16(static_cast<std::int16_t>(library.headerRecord(i))).i16(static_cast<std::int16_t>(count));
    }
    out.fillTo(wordsOffset).i16(library.spareWord).i16(library.standardCount).i16(library.recordLengthWord);
    out.fillTo((firstHeaderRecord - 1) * recordLength);
    for (const ProfileFamily& family : library.families) {
        // Taken before the header is written, because out.size() grows with it. The fill then
        // completes the record, so that the first profile starts on a record boundary.
        const std::size_t headerEnd = out.size() + recordLength;
        writeFamilyHeader(out, family.header);
        out.fillTo(headerEnd);
        // No fill follows a profile, so writeProfile has to yield exactly one record; any other
        // length would shift all later records away from the numbers in the directory.
        for (const Profile& profile : family.profiles)
            writeProfile(out, profile);
    }
    return out.bytes();
}

} // namespace vx
