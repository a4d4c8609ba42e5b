// The library codec and the directory of usable families.
#include "section/profiles/directory.h"

#include "base/error.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::sampleLibrary;

// Checks the profile library as bytes and as the directory that offers its families to the user.
// The file consists of records of 128 bytes, counted from 1, and `record` gives the offset at
// which one starts: record 4 is at 384. The codec tests write the sample library, compare or
// damage single places and read it back. The directory tests change the library in memory and look
// at how the usable families are numbered.
constexpr std::size_t record(std::size_t number) {
    return (number - 1) * 128;
}

TEST(ProfileLibrary, IsWrittenPackedAndReadBack) {
    ProfileLibrary library = sampleLibrary();
    library.spareWord = 5;
    library.standardCount = 60; // out of range, but carried along
    library.families[0].header.words = {1, 0, ShapeKind::I, 1, -1, {6, 7, 8, 9, 10}};
    library.families[0].profiles[1].values.torsionConstant = 4;
    library.families[0].profiles[1].values.shearCentreZ = 24;
    library.families[0].profiles[1].values.spare[3] = 28;
    const std::string bytes = writeProfileLibrary(library);

    // Three records of directory, eight family headers and eight profiles make 19 records; the 1
    // leads to the offset just past the last.
    EXPECT_EQ(bytes.size(), record(3 + 8 + 8 + 1));
    // A pair for each family, its first record and its number of profiles. Family 1 takes records
    // 4 to 6, a header and two profiles, so family 2 starts at 7.
    EXPECT_EQ(bytes.substr(0, 8), ByteWriter().i16(4).i16(2).i16(7).i16(1).bytes());
    EXPECT_EQ(bytes.substr(record(2) + 72, 6), ByteWriter().i16(5).i16(60).i16(128).bytes());
    ByteWriter header;
    header.text("I", 10).i16(1).i16(0).i16(1).i16(1).i16(-1).i16(6).i16(7).i16(8).i16(9).i16(10).fillTo(128);
    EXPECT_EQ(bytes.substr(record(4), 128), header.bytes());
    EXPECT_EQ(bytes.substr(record(6), 16), padded("I100", 16));
    // Value 1 follows the name of 16 bytes, so value n is at 12 + 4n. The values set above equal
    // their numbers, which shows up any that has changed places.
    for (const auto& [number, value] : {std::pair{4, 4.0F}, {14, 0.1F}, {20, 14.0F}, {24, 24.0F}, {28, 28.0F}})
        EXPECT_EQ(bytes.substr(record(6) + 12 + 4 * number, 4), ByteWriter().f32(value).bytes()) << number;
    EXPECT_EQ(parseProfileLibrary(bytes), library);
}

TEST(ProfileLibrary, HoldsFiftyFamiliesOfAHundredProfilesAndNoMore) {
    ProfileLibrary library;
    library.families.assign(50, {{}, std::vector<Profile>(100)});
    EXPECT_EQ(parseProfileLibrary(writeProfileLibrary(library)), library);
    // One family too many must be refused. It is removed again before the 101st profile is added,
    // or the second check would pass for the wrong reason.
    library.families.emplace_back();
    EXPECT_THROW(writeProfileLibrary(library), DataError);
    library.families.pop_back();
    library.families.back().profiles.emplace_back();
    EXPECT_THROW(writeProfileLibrary(library), DataError);
}

TEST(ProfileLibrary, RefusesDamagedFiles) {
    const std::string good = writeProfileLibrary(sampleLibrary());
    // Works on a copy and replaces as many bytes as it inserts, so each case has a single fault
    // and the length of the sound file.
    const auto patched = [&](std::size_t offset, const ByteWriter& patch) {
        return std::string(good).replace(offset, patch.size(), patch.bytes());
    };
    // Family n has its directory entry at 4(n - 1), first record before count. Start 2 puts family
    // 1 into the directory itself; a count of 3 makes it reach record 7, where family 2 begins; a
    // count of 1 leaves record 6 to nobody. 0x7FC00000 is not a number, and record 6 plus 20 is
    // value 2 of I100. A family without a start is an error only because another follows it.
    const std::pair<std::string, const char*> cases[] = {
        {good.substr(0, 200), "Verzeichnis"},
        {good.substr(0, good.size() - 1), "Profilreihe 8 reicht"},
        {patched(2, ByteWriter().i16(-1)), "Profilreihe 1 hat -1"},
        {patched(0, ByteWriter().i16(2)), "Profilreihe 1 überschneidet"},
        {patched(2, ByteWriter().i16(3)), "Profilreihe 2 überschneidet"},
        {patched(record(6) + 20, ByteWriter().u32(0x7FC00000)), "Wert 2 des Profils \"I100\""},
        {patched(12, ByteWriter().i16(0)), "Profilreihe 4 fehlt im Verzeichnis, obwohl Profilreihe 5"},
        {patched(4 * 6, ByteWriter().i16(-3)), "Profilreihe 7 fehlt im Verzeichnis, obwohl Profilreihe 8"},
        {patched(2, ByteWriter().i16(1)), "1 Sätze der Datei gehören zu keiner"},
        {good + std::string(128, ' '), "1 Sätze der Datei gehören zu keiner"},
    };
    for (const auto& damaged : cases)
        EXPECT_THAT([&] { parseProfileLibrary(damaged.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(damaged.second)));
}

TEST(ProfileDirectory, NumbersOnlyRolledFamilies) {
    ProfileLibrary library = sampleLibrary();
    library.families[0].header.words.kind = ShapeKind::Plate;
    library.families[2].header.words.kind = ShapeKind{8};
    library.families[6].profiles[0].values.ys = 1;
    const ProfileDirectory directory(library);

    // Families 1 and 3 no longer have a rolled shape and are left out, so the remaining six move
    // up: family 7, with Z100, becomes number 5, and the empty family 8 becomes number 6.
    EXPECT_EQ(directory.familyCount(), 6);
    const ProfileChoice z = directory.choose(5, ProfileName("Z100")).value();
    EXPECT_EQ(z.libraryRecord, 18);
    // The 1 stored above is not taken over; the chosen profile carries a value of its own.
    EXPECT_FLOAT_EQ(z.profile.values.ys, 0.05175F);
    EXPECT_EQ(directory.familyNumberOf(z.profile, 7), 5) << "a number stored with another library";
    EXPECT_FALSE(directory.choose(5, ProfileName("Z120")));
    EXPECT_FALSE(directory.choose(6, std::size_t{0})) << "an empty family";
    EXPECT_FALSE(directory.choose(7, std::size_t{0}));
}

TEST(ProfileDirectory, DefaultsToTheSecondProfileOrElseTheFirstThereIs) {
    ProfileLibrary library = sampleLibrary();
    for (const char* expected : {"I100", "I80", "U100"}) {
        EXPECT_EQ(ProfileDirectory(library).defaultChoice().value().profile.name, expected);
        // Each round takes the last profile away: first I100 is second in its family, then I80 is
        // alone, then the family is empty and the choice falls to the next one, U100. The check
        // keeps `pop_back` from an empty vector.
        if (!library.families[0].profiles.empty())
            library.families[0].profiles.pop_back();
    }
    EXPECT_FALSE(ProfileDirectory().defaultChoice());
}

} // namespace
} // namespace vx
