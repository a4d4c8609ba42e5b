// Merging an update into the profile library.
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "tests/support/sandbox.h"
#include "tools/libmerge/libmerge.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

/// Family n is named `letter` and n, and has n % 3 profiles.
ProfileLibrary libraryOf(char letter, int familyCount, std::int16_t standardCount) {
    ProfileLibrary library{.standardCount = standardCount};
    // The remainder gives families of different size, some of them empty: family 3 has no profile,
    // family 4 one and family 5 two.
    for (int number = 1; number <= familyCount; ++number)
        library.families.push_back(
            {{letter + std::to_string(number), {.kind = ShapeKind::I}},
             std::vector<Profile>(number % 3, {"P", {.area = static_cast<float>(number), .r1 = 0.01F}})});
    return library;
}

// Every test starts with an update file in a fresh sandbox and no installed library. `sandbox` is
// declared first, so the constructor body already writes into the temporary directory.
struct Libmerge : testing::Test {
    Libmerge() { os::writeFile(libraryUpdateFile, writeProfileLibrary(update)); }

    static void install(const ProfileLibrary& library) {
        os::writeFile(profileLibraryFile, writeProfileLibrary(library));
    }
    static ProfileLibrary installed() { return os::parseFile(profileLibraryFile, parseProfileLibrary); }

    test::Sandbox sandbox;
    ProfileLibrary update = libraryOf('N', 24, 24);
};

TEST_F(Libmerge, TheUsersFamiliesFollowTheNewStandardOnes) {
    const ProfileLibrary before = libraryOf('U', 24, 21);
    ProfileLibrary expected = update;
    // Of the 24 old families the first 21 are standard ones and are replaced. U22 to U24 are kept
    // behind the 24 new ones, which makes 27.
    expected.families.insert(expected.families.end(), before.families.begin() + 21, before.families.end());
    ASSERT_EQ(expected.families.size(), 27U);
    os::writeFile(oldLibraryFile, "neither read nor deleted");

    // A stored count of 0, or of 60 with only 24 families present, must lead to the same result as
    // 21.
    for (const std::int16_t storedCount : {21, 0, 60}) {
        install(libraryOf('U', 24, storedCount));
        EXPECT_EQ(os::spawnAndWait({"libmerge"}), 0);
        EXPECT_EQ(installed(), expected) << "NPROT " << storedCount;
    }
    // The three files are the library, the update and the old library, so no temporary file is
    // left behind.
    EXPECT_EQ(os::listDirectory("*").size(), 3U);
}

TEST_F(Libmerge, OnlyTheUpdatesStandardFamiliesAreTaken) {
    // The 25th family lies beyond the update's standard count and must not arrive. With no library
    // installed the result is the plain update, and the zeroed length word must be put right as
    // well.
    ProfileLibrary sloppy = libraryOf('N', 25, 24);
    sloppy.recordLengthWord = 0;
    os::writeFile(libraryUpdateFile, writeProfileLibrary(sloppy));
    libmerge();
    EXPECT_EQ(os::readFile(profileLibraryFile), writeProfileLibrary(update));

    // Five families are fewer than the 21 standard ones, so there is nothing of the user's to
    // keep.
    install(libraryOf('U', 5, 21));
    libmerge();
    EXPECT_EQ(installed(), update);
}

TEST_F(Libmerge, AnOldLibraryIsConverted) {
    // 21 empty standard families in records 4 to 24, and one of the user's with a profile. NPROT is 0.
    ByteWriter old;
    // The directory has 22 entries of four bytes, each with the record of a family header and its
    // number of profiles.
    for (std::int16_t header = 4; header <= 25; ++header)
        old.i16(header).i16(header == 25 ? 1 : 0);
    // Records are 80 bytes long, so record 25 starts at 24 * 80 = 1920 and the profile follows at
    // 2000. The filler bytes behind the header fields must not show up in the result.
    old.fillTo(24 * 80).text("EIGEN", 10).i16(1).i16(1).fillTo(25 * 80, '\7').text("E 100", 16);
    Profile expected{"E 100", {}};
    // The assignment fills the file and the expected profile together. Sixteen different numbers
    // reveal a value that ends up in the wrong place.
    for (int number = 1; number <= 16; ++number)
        old.f32(expected.values.at(number) = static_cast<float>(number));
    os::writeFile(oldLibraryFile, old.bytes());

    libmerge();
    update.families.push_back({{"EIGEN", {1, 1, ShapeKind::Plate, 0, 1}}, {expected}});
    EXPECT_EQ(installed(), update);
    // The old file goes once it is converted, unlike in the test where a current library is
    // installed.
    EXPECT_FALSE(os::exists(oldLibraryFile));
}

TEST_F(Libmerge, AFailureLeavesTheLibraryIntactHoweverOften) {
    const ProfileLibrary before = libraryOf('U', 24, 21);
    install(before);
    {
        // 1000 bytes let the writing begin but not finish, so a half-written file must not take
        // the library's place.
        const test::FullDisk disk(1000);
        EXPECT_THROW(libmerge(), os::FileError);
    }
    // The three bad updates are one cut short, one that brings 48 families to the user's three,
    // and one without standard families.
    for (const std::string& bad : {writeProfileLibrary(update).substr(0, 1000),
                                   writeProfileLibrary(libraryOf('N', 48, 48)), // 51 families in all
                                   writeProfileLibrary(libraryOf('N', 3, 0))}) {
        os::writeFile(libraryUpdateFile, bad);
        // The second run shows that the first failure left nothing behind that would let the next
        // one through.
        EXPECT_EQ(os::spawnAndWait({"libmerge"}), 1);
        EXPECT_EQ(os::spawnAndWait({"libmerge"}), 1);
        EXPECT_EQ(installed(), before);
    }
}

TEST_F(Libmerge, LeavesALibraryAloneWhoseDirectoryLeavesOutAFamily) {
    std::string damaged = writeProfileLibrary(libraryOf('U', 24, 21));
    // The four zeroed bytes start at offset 88. The error must name the library file and family
    // 23, and the file has to stay byte for byte as it was.
    damaged.replace(4 * 22, 4, 4, '\0'); // the user's first family
    os::writeFile(profileLibraryFile, damaged);
    EXPECT_THAT(libmerge, testing::ThrowsMessage<os::FileError>(testing::AllOf(
                              testing::HasSubstr("qwerte_n.bib"), testing::HasSubstr("Profilreihe 23 fehlt"))));
    EXPECT_EQ(os::readFile(profileLibraryFile), damaged);
}

} // namespace
} // namespace vx
