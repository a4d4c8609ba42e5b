// Storing and locking, alone and beside other users.
#include "framework/files/path_file.h"
#include "tests/support/installation/installation.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vx {
namespace {

using testing::ElementsAre;

const StoreRequest complete{"4.50m"};

/// A user with a working directory of their own.
class Colleague : public Project {
public:
    explicit Colleague(const std::string& name) : Project(pathsOf(name), {}, name) {}

    Position draft(const std::string& name) const {
        return {
            .number = freeNumber(name).value(), .name = name, .programCode = "K.503", .origin = PositionOrigin::New};
    }

    StoreOutcome storeInput(Position& position, std::string_view input, const StoreRequest& request = complete) {
        os::writeFile(workFile(fileKind::input), input);
        return store(position, request);
    }

    std::string inputOf(const std::string& name) const {
        return os::readFile(positionFile(Possr(name).value().number, fileKind::input));
    }

private:
    static PathTable pathsOf(const std::string& name) {
        PathTable paths = Pfadx_readPathFile();
        paths.Pfadx_setPath(PathGroup::Work, "C:\\" + name + "\\");
        os::createDirectories("C:\\" + name);
        return paths;
    }
};

class Storing : public testing::Test {
protected:
    std::string holder(int number) const { return office.record(number).text(PositionRecord::holder); }

    test::Installation office;
    Colleague anna{"anna"};
    Colleague bert{"bert"};
};

TEST_F(Storing, WritesTheRecord) {
    Position position = anna.draft("P1");
    position.title1 = "Titel";
    ASSERT_EQ(anna.storeInput(position, "input"), StoreOutcome::Stored);

    const std::string date = padded(storedDateOf(anna.positionFile(1, 1)) + '\0', 25);
    std::string expected = "10000000000000000000";
    for (int integer = 1; integer <= 15; ++integer)
        expected += integer == 13 ? "4.50m" : "    0";
    expected += padded("", 50) + padded("anna", 50) + date + date + padded("", 100) + padded("P1", 16) + "K.503";
    EXPECT_EQ(os::readFile(anna.directory() + "plann"), padded(expected, 80000));
    EXPECT_EQ(os::readFile(anna.positionFile(1, 0)).size(), 25U * 68);
}

TEST_F(Storing, KeepsANulOfTheWorkDescriptionWhichOnlyThePositionsFileReadsAsABlank) {
    Position position = anna.draft("P1");
    os::writeFile(anna.workFile(fileKind::description), std::string("a\0b\r\n", 5));
    anna.storeInput(position, "input");
    EXPECT_EQ(os::readFile(anna.positionFile(1, fileKind::description)).substr(0, 4), std::string("a\0b ", 4));
    EXPECT_EQ(anna.description(1).lines[0], "a b");
}

TEST_F(Storing, DeletesOnlyThisPositionsOutdatedFiles) {
    office.addPosition("P1", "old");
    for (const int kind : {2, 3, 4, 8, 15, 20, 21, 100, 999})
        os::writeFile(anna.positionFile(1, kind), "x");
    os::writeFile(anna.positionFile(2, 101), "x");
    Position position = anna.Possr("P1").value();
    position.setKind(3, true);
    position.kinds.at(4) = ' ';
    anna.storeInput(position, "new");

    std::vector<std::string> left;
    for (const os::DirectoryEntry& entry : os::listDirectory(anna.directory() + "dat*"))
        left.push_back(entry.name);
    EXPECT_THAT(left, ElementsAre("dat0001.000", "dat0001.001", "dat0001.003", "dat0001.004", "dat0001.015",
                                  "dat0001.021", "dat0002.101"));
    EXPECT_EQ(office.record(1).text(PositionRecord::creator), "meier");
}

TEST_F(Storing, AnUnwritableFileChangesNothing) {
    for (const int kind : {fileKind::input, fileKind::description}) {
        const std::string name = "P" + std::to_string(kind);
        const int number = office.addPosition(name, "old");
        os::writeFile(anna.positionFile(number, fileKind::list), "list");
        Position position = anna.Possr(name).value();
        ASSERT_TRUE(anna.lock(position));
        const PositionRecord before = office.record(number);
        test::makeReadOnly(anna.positionFile(number, kind));

        EXPECT_THROW(anna.storeInput(position, "new"), os::FileError);
        EXPECT_EQ(anna.inputOf(name), "old");
        EXPECT_TRUE(os::exists(anna.positionFile(number, fileKind::list)));
        EXPECT_EQ(office.record(number), before);
    }
}

TEST_F(Storing, AStoreThatFailsMidwayKeepsThePositionAndChangesNothing) {
    // Position 5's record has bytes 1600 to 1999 of the list, and its description 1700 bytes: first the description
    // does not fit, then the input that follows it, then the second half of the record, the lock field written.
    for (const char* name : {"P1", "P2", "P3", "P4"})
        office.addPosition(name, "");
    ASSERT_EQ(office.addPosition("P5", "old"), 5);
    const std::string description = os::readFile(anna.positionFile(5, fileKind::description));
    const std::pair<rlim_t, std::string> failures[] = {{1000, "new"}, {2000, std::string(3000, 'x')}, {1800, "new"}};
    for (const auto& [limit, input] : failures) {
        Position mine = anna.Possr("P5").value();
        Position theirs = mine;
        ASSERT_TRUE(anna.lock(mine));
        const std::string record = os::readFile(anna.directory() + "plann").substr(1600, 400);
        {
            const test::FullDisk disk(limit);
            EXPECT_THROW(anna.storeInput(mine, input), os::FileError) << limit;
        }
        EXPECT_EQ(anna.inputOf("P5"), "old");
        EXPECT_EQ(os::readFile(anna.positionFile(5, fileKind::description)), description);
        EXPECT_EQ(os::readFile(anna.directory() + "plann").substr(1600, 400), record) << limit;

        // A colleague can neither take it meanwhile nor store over it, and the retry stores without a refusal.
        EXPECT_FALSE(bert.lock(theirs));
        EXPECT_EQ(bert.storeInput(theirs, "bert"), StoreOutcome::HeldByOther);
        bert.release();
        EXPECT_EQ(anna.storeInput(mine, input), StoreOutcome::Stored);
        EXPECT_EQ(anna.inputOf("P5"), input);
        EXPECT_EQ(holder(5), "");
        anna.storeInput(mine, "old");
    }
}

TEST_F(Storing, ARecordThatCannotBePutBackIsReportedAsLeftChanged) {
    for (const char* name : {"P1", "P2", "P3", "P4"})
        office.addPosition(name, "");
    office.addPosition("P5", "old");
    Position mine = anna.Possr("P5").value();
    ASSERT_TRUE(anna.lock(mine));
    {
        const test::FullDisk disk(1800);
        // The cut in the record's middle lowers the limit to the record's start, so that nothing can go back.
        std::signal(SIGXFSZ, [](int) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1600;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        EXPECT_THAT([&] { anna.storeInput(mine, "new"); },
                    testing::ThrowsMessage<os::FileError>(testing::HasSubstr("Nr. 5 ist nur zum Teil geschrieben")));
        std::signal(SIGXFSZ, SIG_IGN);
    }
    EXPECT_EQ(holder(5), "") << "the first half of the record, with its lock field, is written";
}

TEST_F(Storing, TheLockOutlastsATemporarySaveAndKeepsOthersFromStoring) {
    Position mine = anna.draft("P1");
    anna.storeInput(mine, "half", {"4.50m", 4});
    EXPECT_EQ(office.record(1).raw({81, 15}), "4.50m    4    1");
    EXPECT_FALSE(bert.Possr("P1", {}, Accept::Complete));

    Position theirs = bert.Possr("P1").value();
    EXPECT_FALSE(bert.lock(theirs));
    EXPECT_EQ(bert.storeInput(theirs, "bert"), StoreOutcome::HeldByOther);
    bert.release();
    EXPECT_EQ(holder(1), "anna");

    EXPECT_EQ(anna.storeInput(mine, "whole"), StoreOutcome::Stored);
    EXPECT_EQ(holder(1), "");
    EXPECT_EQ(bert.inputOf("P1"), "whole");
}

TEST_F(Storing, WhoeverWorksWithoutTheLockNeverUndoesTheHoldersInput) {
    office.addPosition("P1", "old");
    for (const bool holderStores : {false, true}) {
        Position mine = anna.Possr("P1").value();
        Position theirs = mine;
        ASSERT_TRUE(anna.lock(mine));
        ASSERT_FALSE(bert.lock(theirs));
        if (holderStores)
            anna.storeInput(mine, "anna");
        anna.release();
        EXPECT_EQ(bert.storeInput(theirs, "bert"), holderStores ? StoreOutcome::Renamed : StoreOutcome::Stored);
    }
    EXPECT_EQ(anna.inputOf("P1"), "anna");
    EXPECT_EQ(anna.inputOf("P1-2"), "bert");
}

TEST_F(Storing, NewPositionsNeverOverwriteEachOther) {
    Position first = anna.draft("P1");
    Position second = bert.draft("P2");
    Position twin = bert.draft("P1");
    EXPECT_EQ(anna.storeInput(first, "a"), StoreOutcome::Stored);
    EXPECT_EQ(bert.storeInput(second, "b"), StoreOutcome::Stored);
    EXPECT_EQ(bert.storeInput(twin, "c"), StoreOutcome::Renamed);
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(anna.inputOf("P1") + anna.inputOf("P2") + anna.inputOf("P1-2"), "abc");
}

TEST_F(Storing, TheListEndsWithItsFileOrItsPages) {
    os::writeFile(anna.directory() + "plann", std::string(400, ' '));
    Position late = anna.draft("P2");
    office.addPosition("P1", "input");
    EXPECT_EQ(anna.freeNumber("P2"), std::nullopt);
    EXPECT_EQ(anna.storeInput(late, "late"), StoreOutcome::ListFull);
    EXPECT_EQ(anna.inputOf("P1"), "input");

    os::writeFile(anna.directory() + "plann", std::string(20 * 400, '#') + std::string(400, ' '));
    EXPECT_EQ(anna.freeNumber("P2"), 21);
    EXPECT_EQ(Project(Pfadx_readPathFile(), {.pageCount = 1}).freeNumber("P2"), std::nullopt);
}

} // namespace
} // namespace vx
