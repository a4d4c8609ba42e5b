// The hand-over files of a batch run.
#include "base/error.h"
#include "base/records.h"
#include "base/text.h"
#include "framework/batch/batch_list.h"
#include "framework/batch/batch_values.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(BatchValues, EveryLineIsCarriedInItsPlace) {
    std::vector<std::string> lines;
    // Each line holds its own number, negative if odd, so a value read from the wrong line shows
    // up: state must be 22 and positionNumber -25.
    for (int line = 1; line <= 43; ++line)
        lines.push_back(std::to_string(line % 2 == 0 ? line : -line));
    lines[30] = lines[31] = lines[32] = "  1.500       ";
    lines[33] = padded("P1", 16);
    lines[34] = "sxv1.EXE    ";
    lines[35] = lines[36] = padded("Titel", 50);

    const BatchValues values = BatchValues::Lstapcom_read(joinLines(lines));
    EXPECT_EQ(static_cast<int>(values.state), 22);
    EXPECT_EQ(values.positionNumber, -25);
    EXPECT_EQ(values.positionName, "P1");
    EXPECT_EQ(values.printMode(), PrintMode::Screen) << "any mode but 0 and 2 shows the list";

    // Three lines are not written back as they were read: the ninth becomes 0, and the 38th and
    // 39th become 80 blanks.
    lines[8] = "0";
    lines[37] = lines[38] = padded("", 80);
    EXPECT_EQ(splitLines(values.Sstapcom_write()), lines);
}

TEST(BatchValues, ADamagedLineDoesNotShiftTheOthers) {
    const BatchValues values = BatchValues::Lstapcom_read("x\r\n1\r\n?\r\n2\r\n");
    EXPECT_EQ(values.pageNumber, 1);
    EXPECT_EQ(values.printMode(), PrintMode::Batch);
}

TEST(ControlFile, NeedsFiveNumbersAndAPage) {
    // Text behind a number is ignored and an empty line is accepted. 20 pages give 400 positions,
    // 20 to a page.
    EXPECT_EQ(ControlFile::Lsteun_readSteuern("  20 pages\n\n0\n0\n0\n").positionCount(), 400);
    for (const char* bytes : {"10\n0\n0\n0\n", "0\n0\n0\n0\n0\n", "-1\n0\n0\n0\n0\n", "zehn\n0\n0\n0\n0\n"})
        EXPECT_THROW(ControlFile::Lsteun_readSteuern(bytes), DataError) << bytes;
}

TEST(BatchList, HasSixtyRecords) {
    const BatchList list{{{"P1", "K.503", 12, 0}, {"P2", "K.503", 7}}};
    const std::string bytes = list.write();
    // 60 records of 36 characters. The record of x behind the last entry ends the list, and parse
    // returns only the entries before it.
    ASSERT_EQ(bytes.size(), 2160U);
    EXPECT_EQ(bytes.substr(0, 108), "P1              K.503  12   0       "
                                    "P2              K.503   7           "
                                    "xxxxxxxxxxxxxxxxxxxxxxxxx           ");
    EXPECT_EQ(BatchList::parse(bytes).entries, list.entries);
    EXPECT_THROW(BatchList::parse(padded("P1", 36)), DataError);
    EXPECT_THROW(BatchList{std::vector<BatchEntry>(61)}.write(), Error);
}

} // namespace
} // namespace vx
