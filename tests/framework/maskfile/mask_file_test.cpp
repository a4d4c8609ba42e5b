// Reading mask files, and what a mask leaves behind.
#include "base/text.h"
#include "framework/maskfile/current_mask.h"
#include "platform/os/files.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

// Each test supplies only the groups of mask 7. load() wraps them in a complete file, writes it to
// the sandbox and reads it back through loadMask.
class MaskFile : public testing::Test {
protected:
    static CurrentMask load(const std::string& groups) {
        // Mask 6 comes first, so the reader has to skip a whole mask before it finds number 7. The
        // closing # ends mask 7.
        os::writeFile("test.msk", "#\n    6\n    0\n0 0 1\nanother mask\n#\n    7\n" + groups + "#\n");
        // The name is passed in capitals and padded with blanks, while the file is written as
        // test.msk; both must lead to the same file.
        return loadMask("TEST.MSK    ", 7);
    }

    test::Sandbox sandbox_;
};

TEST_F(MaskFile, TheFirstFlaggedGroupIsCurrentElseTheLast) {
    // Groups two and three both carry the * and the first of them wins. A line with "-" separates
    // groups just as an empty line does.
    const CurrentMask flagged = load("    0\n1 0 1\none\n\n    0*\n2 0 1\ntwo\n-\n    0*\n3 0 1\nthree\n");
    EXPECT_EQ(flagged.msktxt(1), padded("two", 80));
    EXPECT_EQ(flagged.mskpar(1), 2);
    EXPECT_EQ(trimRight(load("    0\n1 0 1\none\n\n    9\n2 0 1\ntwo\n").msktxt(1)), "two");
}

TEST_F(MaskFile, AGroupOverwritesOnlyItsOwnLines) {
    const CurrentMask mask = load("    0\n1 0 2\none\nstays\n\n    0\n4 20 0 3 70\n");
    EXPECT_EQ(trimRight(mask.msktxt(1)), "4 20 0 3 70");
    EXPECT_EQ(trimRight(mask.msktxt(2)), "stays");
    EXPECT_EQ(mask.Mxxx().lastColumn, 70);
}

TEST_F(MaskFile, NumbersOutOfRangeAreHarmless) {
    std::string group = "    0\n0 0 30\n";
    for (int line = 1; line <= 24; ++line)
        group += std::to_string(line) + '\n';
    CurrentMask mask = load(group);
    mask.setpar(0, 5);
    mask.setpar(16, 5);
    EXPECT_EQ(mask.mskpar(3), 24);
    EXPECT_EQ(trimRight(mask.msktxt(24)), "24");
    EXPECT_EQ(mask.mskpar(16), 0);
    EXPECT_EQ(mask.msktxt(0), std::string(80, ' '));
    EXPECT_EQ(mask.msktxt(25), std::string(80, ' '));
}

TEST_F(MaskFile, ListEntriesTakeANumberOrASecondText) {
    // The last number, 2, limits the list to two of its three lines. 702 points to column 7: " B
    // 25 25" has the number 25 there, while " BetonBET" has no number, so BET is kept as second
    // text. In the second list 202 points to column 2, where HE stands.
    const CurrentMask mask = load("    5\n4 9 3 6 11 702 2\n B 25 25\n BetonBET\nnot offered\n\n"
                                  "    5\n4 9 1 6 1 202\n HE\n");
    const ListDefinition& first = mask.list(1);
    EXPECT_EQ(first.mode, 11);
    ASSERT_EQ(first.entries.size(), 2U);
    EXPECT_EQ(first.entries[0].value, 25);
    EXPECT_EQ(first.entries[1].value, std::nullopt);
    EXPECT_EQ(trimRight(first.entries[1].secondText), "BET");
    EXPECT_EQ(trimRight(mask.list(2).entries.at(0).secondText), "HE");
}

TEST(MaskFaults, EndTheReadingAndKeepTheGroupsBefore) {
    // The closing # is absent on purpose. Taken alone, this text yields its group and is still
    // reported as not found.
    const std::string good = "#\n    7\n    1\n2 2 1 4\ntext\n";
    // Ten lists are the limit. The fault count is 36: 3 lines of the good group, 30 of the ten
    // lists and 3 of the eleventh, all counted after the line with the mask number.
    std::string tenLists;
    for (int list = 0; list < 10; ++list)
        tenLists += "\n    5\n0 0 0\n";
    const std::string missing = "    Maskennummer   7 in test.msk     nicht gefunden!    ";
    const auto unreadable = [](const char* line) {
        return std::string(" Lesefehler in test.msk     Nr.:   7/") + line + " - ERROR=    64 ";
    };
    const struct {
        std::string file;
        std::size_t groups;
        std::string message;
    } cases[] = {
        {"", 0, missing},
        {good, 1, missing},
        {"#\n    6\n    0\n0 0 2\n## m\nno number\n" + good + "#\n", 0, unreadable("  0")},
        {good + "\n    1\n2 x 1\n", 1, unreadable("  5")},
        {good + "\n    1\n2 78 1 4\ntoo far right\n#\n", 1, unreadable("  7")},
        {good + "\n    5\n2 2 1 4 1 7904\nvalue beyond column 80\n#\n", 1, unreadable("  7")},
        {good + "\n    5\n2 2 0 4 1 0 25\n#\n", 1, unreadable("  6")},
        {good + "\n    4\n0 0 1\n1 1 2 2 0 0 0 0 20 4\n#\n", 1, unreadable("  7")},
        {good + tenLists + "\n    5\n0 0 0\n#\n", 11, unreadable(" 36")},
    };
    for (const auto& [file, groups, message] : cases) {
        const MaskReading reading = parseMask(file, 7);
        EXPECT_EQ(reading.mask.groups.size(), groups) << file;
        // The fault is dereferenced next, so a case without one has to stop here.
        ASSERT_TRUE(reading.fault) << file;
        EXPECT_EQ(describeMaskFault(*reading.fault, "test.msk", 7), message) << file;
    }
}

TEST_F(MaskFile, AListingIsNeverPrintedFromAMissingMask) {
    os::writeFile("test.msk", "#\n");
    // The file exists but has no mask 3. loadMask throws an error naming the file instead of
    // returning an empty mask.
    EXPECT_THAT([] { loadMask("test.msk", 3); }, testing::ThrowsMessage<Error>(testing::HasSubstr("test.msk")));
}

} // namespace
} // namespace vx
