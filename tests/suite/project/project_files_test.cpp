// The position list's lock, as kitbase offers it, and the catalogue.
#include "base/records.h"
#include "suite/project/catalogue.h"
#include "suite/project/position_list.h"
#include "suite/project/program_files.h"
#include "suite/services/locking.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>
#include <utime.h>

namespace vx {
namespace {

using namespace std::string_literals;

// Checks, byte by byte, the files that projects share: the position list with its locks, the
// catalogue of project names and the table of program names. The Locking fixture writes a list of
// two records in a sandbox, and the tests compare the whole file after each call, so a stray byte
// shows up. The user is taken from LOGNAME, which heldAgainst sets for the length of one query.
// Catalogue and program names are tested on text in memory.
constexpr const char* directory = "C:\\VESTRIX\\P1W\\";

class Locking : public testing::Test {
protected:
    /// Two records of "#", the second with `field` as its lock.
    static std::string writeList(std::string_view field) {
        // Each record takes 400 bytes, so the second starts at 400 and its lock field of 50 bytes
        // at 400 + 95 = 495.
        std::string bytes(800, '#');
        bytes.replace(495, 50, padded(field, 50));
        os::writeFile("plann", bytes);
        return bytes;
    }

    static bool heldAgainst(const std::string& login, int position = 2) {
        const test::ScopedVariable user("LOGNAME", login);
        // Starts at -1, so a call that wrote no answer would count as held.
        int32_t held = -1;
        IsPositionLocked(position, &held, directory);
        return held != 0;
    }

    test::Sandbox sandbox;
};

TEST_F(Locking, ComparesWholeNames) {
    const std::string longLogin(60, 'l');
    // A name ends at the first NUL or at the field's padding and must match whole. A login longer
    // than the field is compared by its first 50 characters. A field starting with NUL or a blank
    // holds no lock, which also covers the numbers of the older layout.
    const struct {
        std::string field;
        std::string login;
        bool held;
    } cases[] = {{"abc\0"s, "ab", true}, {"ab\0"s, "abc", true},         {"ab\0left over"s, "ab", false},
                 {"ab", "ab", false},    {"m\xFCller", "müller", false}, {longLogin, longLogin, false},
                 {"\0bc"s, "ab", false}, {" abc", "ab", false},          {"      .000", "ab", false}};
    for (const auto& [field, login, held] : cases) {
        writeList(field);
        EXPECT_EQ(heldAgainst(login), held) << field << " / " << login;
    }
}

TEST_F(Locking, WritesTheLockFieldAndNothingElse) {
    std::string expected = writeList("");
    LockPosition(2, "meier", directory);
    // replace changes the expected text itself, so each comparison builds on the one before.
    EXPECT_EQ(os::readFile("plann"), expected.replace(495, 50, "meier" + std::string(45, '\0')));
    LockPosition(2, std::string(60, 'l').c_str(), directory);
    EXPECT_EQ(os::readFile("plann"), expected.replace(495, 50, std::string(50, 'l')));
    UnLockPosition(2, directory);
    EXPECT_EQ(os::readFile("plann"), expected.replace(495, 50, padded("\0"s, 50)));

    // The list has records 1 and 2; locking 0 or 3 must neither write nor report a lock.
    for (const int outside : {0, 3}) {
        LockPosition(outside, "meier", directory);
        EXPECT_FALSE(heldAgainst("huber", outside));
    }
    EXPECT_EQ(os::readFile("plann"), expected);
}

TEST_F(Locking, ConvertsARecordOfTheOlderLayoutWhenItIsFirstLocked) {
    std::string expected = writeList("      .000      .000");
    UnLockPosition(2, directory);
    EXPECT_EQ(os::readFile("plann"), expected);

    os::writeFile("dat0002.001", "input");
    // Noon keeps the date clear of a shift by daylight saving. The year is counted from 1900, so
    // 101 stands for 2001 and is printed that way.
    std::tm noon{.tm_hour = 12, .tm_mday = 5, .tm_mon = 2, .tm_year = 101};
    const utimbuf times{0, std::mktime(&noon)};
    ASSERT_EQ(utime("dat0002.001", &times), 0);
    LockPosition(2, "m", directory);
    // The first lock rewrites 150 bytes: the name, "undefined" and two dates, both taken from the
    // modification time of the position's input file.
    expected.replace(495, 150,
                     "m" + std::string(49, '\0') + padded("undefined", 50) + padded("03/05/101\0"s, 25) +
                         padded("03/05/101\0"s, 25));
    EXPECT_EQ(os::readFile("plann"), expected);

    // The date's nine characters and the closing NUL fill the buffer exactly. A missing file
    // leaves it untouched.
    char date[10] = "as it was";
    modify_date("missing", date);
    EXPECT_STREQ(date, "as it was");
    modify_date("dat0002.001", date);
    EXPECT_STREQ(date, "03/05/101");
}

TEST(Catalogue, NamesAProjectByItsFolder) {
    const auto line = [](std::string_view key, const std::string& value) { return padded(key, 19) + value; };
    // Folders are compared whole, so W1 does not answer for W12. Names are cut to 36 characters,
    // and an unknown or unnamed project gives an empty name.
    const auto catalogue = ProjectCatalogue::parse(joinLines(
        {line("$NAME:", "Halle"), line("$PFAD:", "W1\\"), line("$NAME:", std::string(37, 'n')), line("$PFAD:", "W12\\"),
         "$NAME:", line("$PFAD:", "W3\\"), line("$NAME:", "Turm"), line("$PFAD:", "W4\\")}));
    EXPECT_EQ(catalogue.nameOf("D:\\VESTRIX\\W1\\D1\\"), "Halle");
    EXPECT_EQ(catalogue.nameOf("D:\\VESTRIX\\W12\\D1\\"), std::string(36, 'n'));
    EXPECT_EQ(catalogue.nameOf("D:\\VESTRIX\\W3\\D1\\"), "");
    EXPECT_EQ(catalogue.nameOf("D:\\VESTRIX\\W2\\D1\\"), "");
    EXPECT_EQ(catalogue.numberOf("Turm"), 4);
    EXPECT_EQ(catalogue.numberOf(std::string(36, 'n')), 12);
    EXPECT_EQ(catalogue.numberOf("Hal"), std::nullopt);
}

TEST(Catalogue, ANewProjectDisplacesTheEntryOfADeletedOne) {
    ProjectCatalogue catalogue;
    catalogue.add(1, "Alt", {2001, 3, 5});
    EXPECT_EQ(splitLines(catalogue.write()).at(2), "$ERSTELL_DATE:     03/05/101");
    catalogue.add(2, "Halle", {});
    // Number 1 is used again: "Alt" disappears, and "Halle" now leads to 1 although it was added
    // under 2 before.
    catalogue.add(1, "Halle", {});
    EXPECT_EQ(catalogue.nameOf("C:\\VESTRIX\\W1\\D1\\"), "Halle");
    EXPECT_EQ(catalogue.numberOf("Halle"), 1);
    EXPECT_EQ(catalogue.numberOf("Alt"), std::nullopt);
}

TEST(ProgramFiles, TheCodeSelectsTheRecord) {
    // Code K.503 selects record 439, so the file grows to 439 records of 58 bytes and the entry
    // starts at 438 * 58. Reading record 440 is past the end and throws.
    const std::string file = ProgramName{"sxv1", "TITEL"}.write("", programRecordNumber("K.503"));
    ASSERT_EQ(file.size(), 439U * 58);
    EXPECT_EQ(file.substr(438 * 58 + 12, 17), "sxv1        TITEL");
    EXPECT_THROW(ProgramName::parse(file, 440), DataError);
    EXPECT_THROW(programRecordNumber("K.ABC"), DataError);
}

} // namespace
} // namespace vx
