// The editor's model: units, required values, and a write-back that cannot damage the library.
#include "base/records.h"
#include "platform/os/files.h"
#include "programs/proflib/model/return_file.h"
#include "programs/proflib/model/values.h"
#include "programs/proflib/model/work_copy.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vx {
namespace {

using test::completeValues;
using testing::HasSubstr;

// The table gives the power of length in the unit of each value number. Values are stored in
// metres and shown in centimetres, so the factor is 100 to that power: number 1 has power 2 and
// shows 1 as 10000, number 22 has power 6 and shows 1 as 1e12. Setting three times the factor must
// store 3, which ties both directions to the same factor.
TEST(Values, AreShownInPowersOfCentimetres) {
    const int powerOfLength[] = {2, 2, 2, 4, 4, 4, 3, 3, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 6, 1, 1, 0, 0, 0, 0};
    for (int number = 1; number <= ProfileValues::count; ++number) {
        const auto perMetre = static_cast<float>(std::pow(100, powerOfLength[number - 1]));
        ProfileValues values = completeValues(1);
        EXPECT_FLOAT_EQ(shownValue(values, number), perMetre) << number;
        setShownValue(values, number, 3 * perMetre);
        EXPECT_FLOAT_EQ(values.at(number), 3) << number;
    }
}

TEST(Values, SplitIntoMantissaAndPower) {
    // A mantissa other than zero lies from 0.1 up to, but not including, 1. So 100 is 0.1 with
    // power 3, and 9.999999, whose mantissa rounds up to 1, carries over to 0.1 with power 2.
    // 1e-38 lies below the smallest normal float and splits like zero.
    const std::pair<float, SplitValue> cases[] = {{0, {0, 0}},         {0.0123F, {0.123F, -1}}, {-1940, {-0.194F, 4}},
                                                  {100, {0.1F, 3}},    {0.1F, {0.1F, 0}},       {9.999999F, {0.1F, 2}},
                                                  {3e38F, {0.3F, 39}}, {1e-38F, {0, 0}}};
    for (const auto& [value, expected] : cases) {
        EXPECT_NEAR(Lesebib_splitValue(value).mantissa, expected.mantissa, 1e-7) << value;
        EXPECT_EQ(Lesebib_splitValue(value).power, expected.power) << value;
    }
    EXPECT_FLOAT_EQ(Lesebib_joinValue({-0.123F, 2}).value(), -12.3F);
    // 0.9e39 is beyond the largest float, about 3.4e38, so joining gives no value instead of
    // infinity.
    EXPECT_EQ(Lesebib_joinValue({0.9F, 39}), std::nullopt);
}

TEST(Values, AreRequiredByShapeKind) {
    // One row for each shape kind, in the order of the enum's numbers, and one column for each
    // value number. An x means that a zero there counts as missing. The first nine values are
    // required for every kind.
    const std::string_view required[] = {
        "xxxxxxxxx...................", "xxxxxxxxx.xxxxxxx....x......", "xxxxxxxxx.xxxxxxx.x..xx.....",
        "xxxxxxxxxxxxxxxxxx....xx....", "xxxxxxxxx.xxxxxx............", "xxxxxxxxx.xxxxxxxx..........",
        "xxxxxxxxx.xxxxxxx......x....", "xxxxxxxxxxxxxxxxxx...x......", "xxxxxxxxxxxxxxxxxxxxxxxx...."};
    for (int kind = 0; kind < std::ssize(required); ++kind) {
        std::string missing;
        for (int number = 1; number <= ProfileValues::count; ++number)
            missing += Stkat2_valueMissing(number, 0, static_cast<ShapeKind>(kind)) ? 'x' : '.';
        EXPECT_EQ(missing, required[kind]) << kind;
    }
    // Being given means being different from zero: even a tiny negative number satisfies a
    // required value.
    EXPECT_FALSE(Stkat2_valueMissing(23, -1e-30F, ShapeKind::Channel));
}

TEST(ReturnFile, NamesOnlyABareProgram) {
    // The name follows one blank and is padded to 30 characters: 8 for sxv1.exe and 22 blanks.
    EXPECT_EQ(writeReturnFile("sxv1.exe"), " sxv1.exe" + std::string(22, ' ') + "\r\n");
    // An unquoted name ends at a blank or a comma, a quoted one at its closing quote, with blanks
    // at its end dropped. A name with a path separator, or with a blank inside its quotes, gives
    // an empty result, so nothing but a plain program name comes through.
    const std::pair<const char*, const char*> cases[] = {{" sxv1.exe   \r\n", "sxv1.exe"},
                                                         {"a,b", "a"},
                                                         {"'sxv1.exe' x", "sxv1.exe"},
                                                         {"\"sxv1.exe \"", "sxv1.exe"},
                                                         {"", ""},
                                                         {"/bin/sh", ""},
                                                         {"..\\x", ""},
                                                         {"\"sh -c x\"", ""}};
    for (const auto& [bytes, name] : cases)
        EXPECT_EQ(parseReturnFile(bytes), name) << bytes;
}

struct WorkCopyTest : testing::Test {
    /// Families F1, F2 ... with one profile each, P1, P2 ...
    static ProfileLibrary libraryOf(int familyCount, std::int16_t standardCount) {
        ProfileLibrary library{.spareWord = 7, .standardCount = standardCount};
        // Each profile gets values of its own, so a profile that ends up under the wrong family
        // shows in a comparison.
        for (int number = 1; number <= familyCount; ++number)
            library.families.push_back({{"F" + std::to_string(number), {.kind = ShapeKind::I}},
                                        {{"P" + std::to_string(number), completeValues(0.0137F * float(number))}}});
        return library;
    }
    static WorkCopy load(const ProfileLibrary& library) {
        os::writeFile(profileLibraryFile, writeProfileLibrary(library));
        return WorkCopy::Lesebib_load();
    }

    test::Sandbox sandbox;
};

TEST_F(WorkCopyTest, EveryShippedProfileHasTheValuesItsKindRequires) {
    sandbox.addShippedData();
    for (const ProfileFamily& family : readEditableLibrary().families)
        for (const Profile& profile : family.profiles)
            EXPECT_EQ(firstMissingValue(profile.values, family.header.words.kind), std::nullopt)
                << profile.name.trimmed();
}

TEST_F(WorkCopyTest, LeavesOutOnlyWhatTheUserLeftIncomplete) {
    // Each pair is the stored count of standard families and the index of the first user family
    // that follows from it. With 50 families, 0, 60 and -1 are no usable counts and 21 is taken
    // instead, yet the write-back keeps the stored number.
    for (const auto& [stored, standard] : {std::pair<std::int16_t, int>{3, 3}, {0, 21}, {60, 21}, {-1, 21}}) {
        ProfileLibrary library = libraryOf(50, stored);
        // Profiles without values that are already in the file must survive a write-back, so every
        // family gets one at its front.
        for (ProfileFamily& family : library.families)
            family.profiles.insert(family.profiles.begin(), {"empty", {}});
        WorkCopy copy = load(library);
        copy.Schrbib();
        EXPECT_EQ(readEditableLibrary(), library) << stored;

        // In the first of the user's families: a new profile without values, and a complete one that loses one.
        copy.chooseFamily(standard);
        copy.chooseProfile(0);
        // The empty profile lacks value 1, but that does not count at the write-back, because the
        // file already holds it that way.
        EXPECT_EQ(std::pair(copy.missingValue(), copy.missingValueAtWriteBack()),
                  std::pair(std::optional(1), std::optional<int>()))
            << "as the file holds it";
        copy.insertProfile("new");
        copy.chooseProfile(1);
        ProfileValues values = copy.profile()->values;
        values.area = 0;
        copy.Stkata_saveProfile(values);
        EXPECT_EQ(copy.missingValueAtWriteBack(), 1);
        copy.Schrbib();
        // The file is unchanged: the new profile is left out, and the one that lost its area keeps
        // its stored values there.
        EXPECT_EQ(readEditableLibrary(), library) << stored;
        EXPECT_EQ(copy.library().families[standard].profiles.size(), 3U) << "the copy keeps the user's work";

        // The new profile has the name of the removed one and no values. It must not bring back
        // the stored profile of that name.
        copy.chooseProfile(0);
        copy.removeProfile();
        copy.insertProfile("empty");
        copy.Schrbib();
        library.families[standard].profiles.erase(library.families[standard].profiles.begin());
        EXPECT_EQ(readEditableLibrary(), library) << "a removed profile does not come back";
    }
}

TEST_F(WorkCopyTest, KeepsProfilesWithTheirFamilyAfterARemoval) {
    ProfileLibrary library = libraryOf(25, 21);
    WorkCopy copy = load(library);
    // Indices count from 0, so this is F23, with F24 and F25 behind it that have to move up.
    copy.chooseFamily(22);
    copy.removeFamily();
    copy.Schrbib();
    copy.addFamily("new");
    copy.insertProfile("own");
    copy.Stkata_saveProfile(completeValues());
    copy.Schrbib();

    library.families.erase(library.families.begin() + 22);
    library.families.push_back({{"new", {.sign = 1}}, {{"own", completeValues()}}});
    EXPECT_EQ(readEditableLibrary(), library);
    const DirectRecords mirror(128, os::readFile(workCopyFile));
    // Families lie 101 records apart in the work copy. F24 is now the 23rd family, so its profile
    // has to be at record 101 * 23 - 95 = 2228, where P23 was before.
    EXPECT_THAT(mirror.read(101 * 23 - 95), testing::StartsWith("P24 "));
}

TEST_F(WorkCopyTest, RefusesALibraryThatItCouldNotWriteBackWhole) {
    ProfileLibrary huge = libraryOf(1, 1);
    // Value 22 is shown multiplied by 1e12, and 1e30 would become 1e42, which no float holds.
    huge.families[0].profiles[0].values.warpingConstant = 1e30F;
    // One profile and 101 empty records behind it make the 102 profiles that the count in byte 2
    // announces.
    std::string overfull = writeProfileLibrary(libraryOf(1, 1)) + std::string(101 * 128, '\0');
    overfull[2] = 102;
    for (const auto& [bytes, reason] : {std::pair{writeProfileLibrary(huge), "Wert 22"}, {overfull, "102 Profile"}}) {
        os::writeFile(profileLibraryFile, bytes);
        EXPECT_THAT(WorkCopy::Lesebib_load, testing::ThrowsMessage<os::FileError>(HasSubstr(reason)));
        EXPECT_EQ(os::readFile(profileLibraryFile), bytes);
    }
}

TEST_F(WorkCopyTest, LeavesTheOldLibraryWhenTheWriteBackFailsOrIsKilled) {
    WorkCopy copy = load(libraryOf(5, 1));
    const std::string before = os::readFile(profileLibraryFile);
    copy.chooseFamily(1);
    copy.removeFamily();
    const auto killedAfter = [&](rlim_t bytes) {
        const test::FullDisk disk(bytes);
        // SIGKILL cannot be caught, so the process ends in the middle of writing and no destructor
        // tidies up. EXPECT_EXIT runs this in a child process, but on the same files.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        copy.Schrbib();
    };
    // Four families remain, with two records each, and three more records: 11 * 128 = 1408 bytes.
    // The last limit is one byte short of that.
    constexpr rlim_t newSize = (3 + 4 * 2) * 128;
    for (const rlim_t bytes : {rlim_t{0}, rlim_t{200}, newSize / 2, newSize - 1}) {
        EXPECT_EXIT(killedAfter(bytes), testing::KilledBySignal(SIGKILL), "");
        // The temporary disk limit lasts until the end of the whole expression, so it covers the
        // write-back and is gone before the file is read again.
        EXPECT_THROW((test::FullDisk(bytes), copy.Schrbib()), os::FileError);
        EXPECT_EQ(os::readFile(profileLibraryFile), before) << bytes;
    }
    // The same copy can still be written once there is room; the failed attempts cost it nothing.
    copy.Schrbib();
    EXPECT_EQ(readEditableLibrary(), copy.library());
}

} // namespace
} // namespace vx
