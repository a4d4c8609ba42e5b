// The path file with its project search, the names of files, and the word helpers.
#include "base/text.h"
#include "framework/files/path_file.h"
#include "framework/files/position_names.h"
#include "framework/files/text_words.h"
#include "platform/os/files.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

class Projects : public testing::Test {
protected:
    void addProject(char drive, int number) {
        std::filesystem::create_directories(sandbox_.root() / lowerCase({&drive, 1}));
        os::createDirectories(projectDirectoryOf(drive, number));
        os::writeFile(projectDirectoryOf(drive, number) + "PLANN", "");
    }
    static void record(std::string_view directory) {
        PathFile file;
        file.Pfadx_writePathEntry(PathGroup::Project, directory);
        file.Pfadx_writePathEntry(PathGroup::Program, "X:\\");
        file.Pfadx_writePathEntry(PathGroup::Settings, "X:\\");
        file.save();
    }

    test::Sandbox sandbox_;
};

TEST_F(Projects, TheRecordedProjectIsTakenAndNothingWritten) {
    addProject('C', 1);
    addProject('C', 2);
    record("C:\\VESTRIX\\W2\\D1\\");
    const PathTable paths = Pfadx_readPathFile("RECHNEN");
    EXPECT_EQ(paths.fullName(PathGroup::Project, "PLANN  "), "C:\\VESTRIX\\W2\\D1\\PLANN");
    EXPECT_EQ(paths.Pfadx_getPath(PathGroup::Program), "\\vestrix\\p1w\\") << "the one entry that is fixed";
    EXPECT_EQ(paths.Pfadx_getPath(PathGroup::Settings), "X:\\");
    EXPECT_FALSE(os::exists("nampr.txt"));
}

TEST_F(Projects, ALostProjectIsReplacedFromItsOwnDriveFirst) {
    addProject('C', 1);
    addProject('D', 12);
    addProject('D', 3);
    record("D:\\VESTRIX\\W9\\D1\\");
    os::writeFile("NAMPR.TXT", "old\r\nsecond  \r\nthird\r\n");
    EXPECT_EQ(Pfadx_readPathFile().Pfadx_getPath(PathGroup::Project), "D:\\VESTRIX\\W3\\D1\\");
    EXPECT_EQ(os::readFile("rechnen").substr(260, 52), std::string("\x11\0", 2) + padded("D:\\VESTRIX\\W3\\D1\\", 50));
    EXPECT_EQ(os::readFile("nampr.txt"), "D:\\VESTRIX\\W3\\D1\\\r\nsecond\r\nthird\r\n");
}

TEST_F(Projects, TheSearchSkipsFloppyDrivesAndMayFindNothing) {
    addProject('A', 1);
    record("");
    EXPECT_THROW(Pfadx_readPathFile(), NoProjectError);
    addProject('E', 12);
    EXPECT_EQ(Pfadx_readPathFile().Pfadx_getPath(PathGroup::Project), "E:\\VESTRIX\\W12\\D1\\");
}

TEST_F(Projects, AMissingShortOrDamagedPathFileIsNamed) {
    const auto namesTheFile = testing::ThrowsMessage<os::FileError>(testing::HasSubstr("rechnen"));
    EXPECT_THAT([] { Pfadx_readPathFile(); }, namesTheFile);
    os::writeFile("rechnen", std::string(300, ' '));
    EXPECT_THAT([] { Pfadx_readPathFile(); }, namesTheFile);

    // Garbage in the working directory's entry, record 8: a length of 17 and characters that no directory's name holds.
    addProject('C', 1);
    record("C:\\VESTRIX\\W1\\D1\\");
    std::string bytes = os::readFile("rechnen");
    bytes.replace(7 * 52, 2, "\x11\0", 2);
    bytes.replace(7 * 52 + 2, 17,
                  "\x91\x0e\x8f\x01"
                  "K\x93\x1b"
                  "2\x7f"
                  "HcK\n\x03]\x84"
                  "b");
    os::writeFile("rechnen", bytes);
    EXPECT_THAT([] { Pfadx_readPathFile(); },
                testing::ThrowsMessage<os::FileError>(testing::StrEq("rechnen: Pfad 4 (Satz 8) ist beschädigt.")));
}

TEST_F(Projects, ADamagedEntryIsRefusedOnlyWhereNoReaderPutsItRight) {
    addProject('C', 1);
    PathFile file;
    for (int entry = 1; entry <= pathEntryCount; ++entry)
        file.Pfadx_writePathEntry(PathGroup{entry}, "C:\\VESTRIX\\P1W\\");
    file.Pfadx_writePathEntry(PathGroup::Project, "C:\\VESTRIX\\W1\\D1\\");
    const std::string sound = file.write();

    // A control character for the second character of an entry: in the project's, byte 263 of the file.
    enum class Outcome { SearchedAndRewritten, ReadAsFixed, Refused };
    const struct {
        PathGroup entry;
        Outcome outcome;
    } cases[] = {
        {PathGroup::Project, Outcome::SearchedAndRewritten},
        {PathGroup::Program, Outcome::ReadAsFixed},
        {PathGroup::Batch, Outcome::Refused},
        {PathGroup::Work, Outcome::Refused},
        {PathGroup::Settings, Outcome::Refused},
        {PathGroup{10}, Outcome::Refused},
    };
    for (const auto& [entry, outcome] : cases) {
        const int number = static_cast<int>(entry);
        SCOPED_TRACE(number);
        std::string damaged = sound;
        damaged.at(std::size_t(number + 3) * 52 + 3) = '\x01';
        os::writeFile("rechnen", damaged);
        os::removeFiles("nampr.txt");

        if (outcome == Outcome::Refused) {
            const std::string message = "rechnen: Pfad " + std::to_string(number) + " (Satz " +
                                        std::to_string(number + 4) + ") ist beschädigt.";
            EXPECT_THAT([] { Pfadx_readPathFile(); }, testing::ThrowsMessage<os::FileError>(testing::StrEq(message)));
            EXPECT_EQ(os::readFile("rechnen"), damaged);
            continue;
        }
        const PathTable paths = Pfadx_readPathFile();
        EXPECT_EQ(paths.Pfadx_getPath(PathGroup::Project), "C:\\VESTRIX\\W1\\D1\\");
        EXPECT_EQ(paths.Pfadx_getPath(PathGroup::Program), "\\vestrix\\p1w\\");
        EXPECT_EQ(paths.Pfadx_getPath(PathGroup::Work), "C:\\VESTRIX\\P1W\\");
        if (outcome == Outcome::SearchedAndRewritten) {
            EXPECT_EQ(os::readFile("rechnen"), sound);
            EXPECT_EQ(os::readFile("nampr.txt"), "C:\\VESTRIX\\W1\\D1\\\r\n\r\n\r\n");
        } else {
            EXPECT_EQ(os::readFile("rechnen"), damaged);
            EXPECT_FALSE(os::exists("nampr.txt"));
        }
    }
}

TEST_F(Projects, RecordsTwoAndThreeOfThePathFileHoldTheTableOfPrograms) {
    PathTable table;
    table.setProgramEntry(1, {7, "K.503"});
    Pfadx_readProgramTable(table);
    EXPECT_EQ(table.Pfadx_getProgramEntry(1), ProgramEntry{}) << "without a path file no program is entered";

    // Seven entries of 7 bytes in each record of 52: a 16-bit number, then the code.
    addProject('C', 1);
    record("C:\\VESTRIX\\W1\\D1\\");
    std::string bytes = os::readFile(pathFileName);
    const auto place = [&](int record, int entry, std::string_view entryBytes) {
        bytes.replace(std::size_t(record - 1) * 52 + std::size_t(entry - 1) * 7, 7, entryBytes);
    };
    place(2, 1, std::string("\x05\x02K.517", 7));
    place(2, 7, std::string("\xfe\xffK.41 ", 7));
    bytes.replace(52 + 49, 3, "xyz"); // after the seventh entry, and nobody's
    place(3, 1, std::string("\x08\0K.413", 7));
    place(3, 7, std::string("\0\x80", 2) + "ENDE ");
    os::writeFile(pathFileName, bytes);
    Pfadx_readProgramTable(table);

    const std::pair<int, ProgramEntry> cases[] = {
        {1, {0x205, "K.517"}},
        {7, {-2, "K.41"}},
        {8, {8, "K.413"}},
        {14, {-32768, "ENDE"}},
        {2, {}},
        {0, {}},
        {15, {}},
        {-1, {}},
    };
    for (const auto& [entry, expected] : cases)
        EXPECT_EQ(table.Pfadx_getProgramEntry(entry), expected) << entry;
    EXPECT_EQ(Pfadx_readPathFile().Pfadx_getProgramEntry(1), ProgramEntry{}) << "only its own reader fills the table";
}

TEST(PathTable, NeverCutsALongName) {
    const std::string directory = "C:\\" + std::string(58, 'd') + "\\";
    PathTable paths;
    paths.Pfadx_setPath(PathGroup::Project, directory);
    EXPECT_EQ(paths.fullName(PathGroup::Project, "dat0001.003   "), directory + "dat0001.003");
}

TEST(PathFile, CutsPathsAtFifty) {
    PathFile file;
    file.Pfadx_writePathRecord(7, std::string(60, 'x'));
    EXPECT_EQ(file.Pfadx_readPathRecord(7), std::string(50, 'x'));
    EXPECT_EQ(file.Pfadx_readPathRecord(8), "");

    std::string damaged = file.write();
    damaged.replace(6 * 52, 2, "\xFF\x7F").replace(7 * 52, 2, "\xFF\xFF"); // the lengths 32767 and -1
    EXPECT_EQ(PathFile::parse(damaged).Pfadx_readPathRecord(7), std::string(50, 'x'));
    EXPECT_EQ(PathFile::parse(damaged).Pfadx_readPathRecord(8), "");
}

TEST(OutputFiles, CountFrom101AndNeverBecomeAWildcardOrADataFile) {
    PathTable paths;
    paths.Pfadx_setPath(PathGroup::Project, "C:\\P\\");
    std::int16_t counter = 0;
    EXPECT_EQ(Pofnz(paths, 7, counter).name, "dat0007.101");
    EXPECT_EQ(Pofnz(paths, 7, counter).path, "C:\\P\\dat0007.102");
    counter = 0;
    EXPECT_EQ(Pofnz(paths, 7, counter, OutputCounter::BatchRun).name, "dat0007.102");
    for (const int spent : {899, -100}) {
        counter = static_cast<std::int16_t>(spent);
        EXPECT_THROW(Pofnz(paths, 7, counter), Error);
        EXPECT_EQ(counter, spent);
    }
    EXPECT_THROW(Posnsr(10000, 1), Error);
}

TEST(Words, CountOnlyWhenABlankFollows) {
    EXPECT_EQ(Idp13_int("12 345 6", 2), 345);
    EXPECT_EQ(Idp13_int("12 345 6", 3), 0);
    EXPECT_EQ(Idp13_int("  12 345 -6 ", 3), -6);
    EXPECT_THROW(Idp13_int("1 x ", 2), DataError);
}

TEST(Words, ARealBlanksTheControlCharactersOfItsLine) {
    struct Case {
        std::string line;
        int word;
        float value;
        std::string after;
    };
    const Case cases[] = {
        {"2.5\t25 ", 1, 2.5F, "2.5 25 "},
        {"2.5\t25 ", 2, 25.0F, "2.5 25 "},
        {"2.5\t25", 2, 0, "2.5 25"}, // no blank ends the last word
        {std::string("1.5\0-3.25\r", 10), 2, -3.25F, "1.5 -3.25 "},
        {"\x1f\t7 ", 1, 7, "  7 "},
        {"1 2\t", 3, 0, "1 2 "},
    };
    for (Case entry : cases) {
        EXPECT_EQ(Idp13_real(entry.line, entry.word), entry.value) << entry.after;
        EXPECT_EQ(entry.line, entry.after);
    }
    std::string integers = "1\t2 ";
    EXPECT_THROW(Idp13_int(integers, 1), DataError) << "only the real reader takes a tab for a blank";
}

TEST(Words, AreRewrittenWithinTheLine) {
    std::string line = "10 5 7     ";
    Idp13_replaceInt(line, 2, 123);
    EXPECT_EQ(line, "10 123 7   ");
    Idp13_replaceInt(line, 1, 9);
    Idp13_replaceInt(line, 4, 1);
    EXPECT_EQ(line, "9 123 7    ");
}

} // namespace
} // namespace vx
