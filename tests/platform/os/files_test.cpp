// Paths, files and INI files.
#include "base/code_page.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>

namespace vx::os {
namespace {

namespace fs = std::filesystem;

// Exercises DOS-style file access on a host directory tree: finding names, replacing and copying
// files, wildcards, random access, locks and INI files. Each test gets a fresh sandbox, whose
// directory c plays drive C and whose current directory is C:\VESTRIX\P1W. Names go in as DOS
// spellings, and the results are checked partly through the same functions, partly through
// std::filesystem, which sees the host's real names.
class Files : public testing::Test {
protected:
    test::Sandbox sandbox;
    fs::path drive = sandbox.root() / "c";
};

TEST_F(Files, EverySpellingLeadsToTheOneFile) {
    // The trailing dot is dropped, but the case given at creation stays on the host. Later
    // spellings find the file whatever their case.
    writeFile("Arb1.", "old");
    for (const char* path : {"ARB1", "arb1.   ", "C:\\VESTRIX\\P1W\\arb1", "\\vestrix\\p1w\\ARB1", "..\\P1W\\.\\arb1"})
        EXPECT_EQ(hostPath(path), drive / "vestrix/p1w/Arb1") << path;
    writeFile(toDos("Träger"), "");
    EXPECT_TRUE(exists(toDos("TRÄGER")));
    EXPECT_EQ(currentDirectory(), "C:\\VESTRIX\\P1W\\");
    // Longer than the 255 bytes a host file name may usually have, so the failure comes from the
    // system and has to arrive as a FileError.
    EXPECT_THROW(writeFile(std::string(300, 'n'), ""), FileError);
}

TEST_F(Files, NoPathLeavesItsDrive) {
    // Steps above the root are dropped. c:..\x gives x in the root, not in VESTRIX, so a drive
    // letter without a backslash starts at the root and not at the current directory.
    for (const char* path : {"..\\..\\..\\..\\x", "C:\\..\\x", "/../../x", "c:..\\x", "\\...\\.. \\x"})
        EXPECT_EQ(hostPath(path), drive / "x") << path;
    EXPECT_THROW(hostPath(".:\\x"), FileError);
}

TEST_F(Files, ALinkIsADriveAndWithoutDrivesNamesAreLocal) {
    const fs::path share = sandbox.root().parent_path() / "share";
    fs::create_directories(share / "office");
    // This directory lies outside every drive, so there is no DOS name for it, and names resolve
    // in it without climbing above it.
    fs::current_path(share);
    EXPECT_EQ(hostPath("..\\name"), share / "name");
    EXPECT_FALSE(currentDirectory());

    fs::create_directory_symlink(share, sandbox.root() / "n");
    EXPECT_EQ(driveLetters(), "CN");
    changeDirectory("N:\\OFFICE");
    EXPECT_EQ(currentDirectory(), "N:\\OFFICE\\");
    // A leading backslash means the root of the current drive, which is N by now. The path keeps
    // the link's name and isn't resolved to its target.
    EXPECT_EQ(hostPath("\\x"), sandbox.root() / "n/x");
}

TEST_F(Files, AFailedReplacementLeavesTheOldFileAndNoLitter) {
    writeFile("work", "old");
    EXPECT_THROW(copyFile("missing", "work"), FileError);
    // The temporary FullDisk lives until the end of the full expression, so its limit of 4 bytes
    // covers the call after the comma.
    EXPECT_THROW((test::FullDisk(4), replaceFile("work", "too long")), FileError);
    test::makeReadOnly("work");
    EXPECT_TRUE(isReadOnly("work"));
    // Renaming over a file asks only for write permission on the directory, so the protection of
    // the target needs a check of its own.
    EXPECT_THAT([] { replaceFile("work", "new"); }, testing::ThrowsMessage<FileError>(testing::StartsWith("work: ")));
    EXPECT_THROW(writeFile("work", "new"), FileError);
    EXPECT_EQ(readFile("work"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

TEST_F(Files, AReplacementClearsWhatAKilledOneLeftOfThatFileAlone) {
    writeFile("lib", "old");
    const auto hidden = [] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
            if (entry.path().filename().native().starts_with('.'))
                names.insert(entry.path().filename());
        return names;
    };
    // Runs in a child process. Crossing the limit of 2 bytes raises SIGXFSZ, and the handler turns
    // that into SIGKILL in the middle of the write, so no cleanup can run and the temporary file
    // stays behind.
    EXPECT_EXIT(
        {
            const test::FullDisk disk(2);
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            replaceFile("lib", "new and longer");
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(hidden().size(), 1U);
    const std::string killed = *hidden().begin();
    EXPECT_THAT(killed, testing::MatchesRegex("\\.lib\\.[0-9]+"));

    // Another writer of the file is busy with its temporary file; the rest only look like ours.
    const std::set<std::string> others = {".lib.17", ".lib.lock", ".lib.17x", ".lib2.17", ".other.17"};
    for (const std::string& name : others)
        std::ofstream(name) << "x";
    // A flock belongs to the open file description, so it also holds against other descriptors of
    // this same process. It lasts until busy closes at the end of the test.
    const Descriptor busy(::open(".lib.17", O_RDONLY));
    ASSERT_EQ(::flock(busy.get(), LOCK_EX), 0);
    replaceFile("lib", "new");
    EXPECT_EQ(readFile("lib"), "new");
    EXPECT_EQ(hidden(), others);
}

TEST_F(Files, ACopyKeepsTheSourcesTimeAndTheTargetsPermissions) {
    writeFile("from", "new");
    writeFile("to", "longer and old");
    // Set back by 100 hours, since a copy that merely got the current time might otherwise look
    // right.
    fs::last_write_time("from", fs::last_write_time("from") - std::chrono::hours(100));
    fs::permissions("to", fs::perms::all);
    copyFile("FROM", "TO");
    EXPECT_EQ(readFile("to"), "new");
    EXPECT_EQ(fs::last_write_time("to"), fs::last_write_time("from"));
    EXPECT_EQ(fs::status("to").permissions(), fs::perms::all);
}

TEST_F(Files, WildcardDeleteSparesWhatItShould) {
    createDirectories("dat0001.1d");
    for (const char* name : {"DAT0001.101", "dat0001.102", "dat0001.103", "dat0001.001", "dat0001.1d\\x"})
        writeFile(name, "");
    test::makeReadOnly("dat0001.103");
    // A wildcard in the directory part matches nothing, though dat0001.1d holds an x.
    EXPECT_EQ(removeFiles("*\\x"), 0);
    // Five names exist here and 101, 102, 103 and the directory 1d match; the read-only file and
    // the directory are spared. With 001 they make the three entries left.
    EXPECT_EQ(removeFiles("dat000?.1*"), 2);
    EXPECT_EQ(listDirectory("*.*").size(), 3U);
    EXPECT_TRUE(matchesWildcard("PLANN", "*.*"));
}

TEST_F(Files, RandomAccessReportsTheEnd) {
    File file("blocks", File::Mode::Create);
    file.writeAt(2, "ab");
    EXPECT_EQ(file.readAt(3, 1), "b");
    EXPECT_THROW(file.readAt(3, 2), FileError);
    // 9 + SIZE_MAX wraps round to 8, so an end found by adding would look small.
    EXPECT_THROW(file.readAt(9, SIZE_MAX), FileError);
}

TEST_F(Files, TheLockLosesNoUpdate) {
    writeFile("counter", "");
    const auto count = [] {
        for (int i = 0; i < 20; ++i) {
            // Held over both the reading and the replacing. Otherwise two threads could read the
            // same text, and one x of the 40 would be lost.
            const FileLock lock("counter");
            replaceFile("counter", readFile("counter") + 'x');
        }
    };
    std::jthread other(count);
    count();
    // The jthread would join by itself only at the end of the scope, after the size has been read.
    other.join();
    EXPECT_EQ(fileSize("counter"), 40U);
}

TEST_F(Files, WritingAnIniKeyKeepsTheOthers) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // writeIni reads it. A bare INI name leads to the sandbox's root, not to the current
    // directory.
    std::ofstream(sandbox.root() / "vestrix.ini") << "[Graphic]\r\n; note\r\nRes=2\r\nx=wide\r\n";
    writeIni("vestrix.ini", "user", "name", "Jörg");
    EXPECT_EQ(readIniInteger("vestrix.ini", "graphic", "RES", 0), 2);
    // The value is no number, so the default comes back.
    EXPECT_EQ(readIniInteger("vestrix.ini", "Graphic", "x", 7), 7);
    EXPECT_EQ(readIni("vestrix.ini", "user", "name"), "Jörg");
    EXPECT_FALSE(readIni("missing.ini", "user", "name"));
}

} // namespace
} // namespace vx::os
