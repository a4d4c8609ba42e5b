// The block file library through its exports.
#include "base/bytes.h"
#include "base/records.h"
#include "blockfile/blkfile.h"
#include "platform/os/files.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <random>

namespace vx {
namespace {

using Words = std::vector<int32_t>;
using testing::ElementsAre;

constexpr const char* name = "test.blk";
// Four dollar signs, the filler that the file shows wherever space is reserved but no data was
// given.
constexpr int32_t dollars = 0x24242424;

// Puts the same number into both 16-bit halves of a word, as the file stores ids, counts and
// sizes: 7 becomes 0x00070007. Only values from 0 to 32767 may be passed, since the product must
// fit 32 bits.
constexpr int32_t pair(int32_t value) {
    return value * 0x10001;
}

/// A number to be passed by address.
struct In {
    In(std::integral auto number) : value(static_cast<int32_t>(number)) {}
    operator const int32_t*() const { return &value; }
    int32_t value;
};

// The array always has 17 words, so that even the refused count of 17 passes a count that the
// array really holds. Word 4 takes the number of blocks and word 6 the size of a block header in
// bytes.
int format(int blocks, int blockHeaderSize = 24, int words = 7) {
    Words header{1, 2, 3, 4, blocks, 0, blockHeaderSize};
    header.resize(17);
    return BS01(In(words), header.data(), In(64));
}

// The number of data words comes from the vector, but size is in bytes and may be larger: one word
// in a record of 12 bytes leaves two words of filler. The other append helpers follow the same
// rule.
int appendFixed(In id, const Words& data, In size) {
    return BS02(In(data.size()), id, data.data(), size);
}
int appendVariable(In id, const Words& data, In size) {
    return BS03(In(data.size()), id, data.data(), size);
}
int appendGrouped(In id, const Words& data, In size, In groups) {
    return BS04A(In(data.size()), groups, id, data.data(), size);
}
int appendSub(In id, In index, In group, const Words& data, In size) {
    return BS04B(In(data.size()), id, index, group, data.data(), size);
}

/// The word, or the code.
int word(In id, In index, In place) {
    int32_t value = 0;
    const int code = BL02(id, index, place, &value);
    return code != 0 ? code : value;
}
int subWord(In id, In index, In group, In subRecord, In place) {
    int32_t value = 0;
    const int code = BL04(id, index, group, subRecord, place, &value);
    return code != 0 ? code : value;
}

// Reads the file from disk around the library while the library still has it open, so a change
// must have reached the file when the call returns. The offset is in bytes, the count in words.
Words wordsAt(std::size_t offset, std::size_t count) {
    const std::string bytes = os::readFile(name);
    ByteReader in(bytes);
    in.seek(offset);
    Words words(count);
    std::ranges::generate(words, [&] { return in.i32(); });
    return words;
}

// The file object is a temporary and is gone at the end of the statement, before the library is
// called again.
void damage(std::size_t offset, int32_t value) {
    os::File(name, os::File::Mode::Update).writeAt(offset, ByteWriter().i32(value).bytes());
}

/// A new file whose blocks 1 and 2 start at 180 and 208.
struct ThreeBlocks : testing::Test {
    // A constructor cannot use the fatal ASSERT macros, because they return a value-less return
    // from the function; hence the two EXPECTs.
    ThreeBlocks() {
        EXPECT_EQ(BFOPEN(name, In(1)), 0);
        EXPECT_EQ(format(3), 0);
    }
    // The body runs before the members are destroyed, so the file is closed while the sandbox
    // still exists. The result is ignored because a test may have closed the file already.
    ~ThreeBlocks() override { BFCLOS(); }

    test::Sandbox sandbox;
};

// A block is a header of 24 bytes, its contents and a closing zero word. The directory is block 0
// at 64: three entries of 8 bytes and 64 bytes of filler make its size 88, and 64 + 24 + 88 + 4
// gives its end, 180. An empty block takes 28 bytes, hence 208 and 236, the file's end, which also
// stands in word 5 of the file header.
TEST_F(ThreeBlocks, ANewFileHasItsDirectoryAndEmptyBlocks) {
    EXPECT_THAT(wordsAt(0, 8), ElementsAre(1, 2, 3, 4, 3, 236, 24, dollars));
    EXPECT_THAT(wordsAt(64, 13), ElementsAre(0, 88, 64, 180, pair(3), pair(1), 64, 0, 180, 0, 208, 0, dollars));
    EXPECT_THAT(wordsAt(172, 9), ElementsAre(dollars, 0, 0, 0, 180, 208, 0, 0, 0));
    EXPECT_EQ(os::fileSize(name), 236U);
}

TEST_F(ThreeBlocks, ALayoutOutOfRangeIsRefused) {
    const std::string before = os::readFile(name);
    // The number of blocks is stored in a 16-bit half, which 32768 exceeds when signed. The calls
    // with INT32_MAX would overflow 32 bits if the layout were added up before its parts are
    // checked.
    for (const int code : {format(3, 24, 4), format(3, 24, 17), format(3, 24, -1), format(0), format(32768),
                           format(3, 23), format(3, INT32_MAX), format(INT32_MAX, INT32_MAX)})
        EXPECT_EQ(code, -1);
    EXPECT_EQ(os::readFile(name), before);
}

TEST_F(ThreeBlocks, AFixedRecordMovesTheLaterBlocks) {
    // The record takes 16 bytes, a leading word with its index and the 12 bytes of data, whose
    // third word is filler. Block 1 thus ends at 180 + 24 + 16 + 4 = 224, and block 2, its own
    // start and end, its directory entry and the file's end must all move by 16.
    ASSERT_EQ(appendFixed(7, {11, 12}, 12), 0);
    EXPECT_THAT(wordsAt(180, 11), ElementsAre(pair(7), 16, 180, 224, pair(1), pair(2), 0, 11, 12, dollars, 0));
    EXPECT_THAT(wordsAt(224, 4), ElementsAre(0, 0, 224, 252));
    EXPECT_THAT(wordsAt(20, 1), ElementsAre(252));
    EXPECT_EQ(word(0, 1, 1), pair(7));
    EXPECT_EQ(word(0, 2, 0), 224);
}

TEST_F(ThreeBlocks, VariableRecordsGetAnOffsetTable) {
    ASSERT_EQ(appendVariable(7, {11, 12}, 8), 0);
    ASSERT_EQ(appendVariable(7, {13}, 20), 0);
    // Each table entry holds the record's offset from the start of the block and its length with
    // the index word. Two entries take 16 bytes after the header of 24, so record 0 starts at 40
    // with length 4 + 8 and record 1 at 52 with length 4 + 20. Table and records together give 52.
    // A further entry therefore shifts all earlier records.
    EXPECT_THAT(wordsAt(184, 1), ElementsAre(52));
    EXPECT_THAT(wordsAt(204, 10), ElementsAre(40, 12, 52, 24, 0, 11, 12, pair(1), 13, dollars));
}

TEST_F(ThreeBlocks, SubRecordsLieInTheOrderOfTheirGroups) {
    ASSERT_EQ(appendGrouped(7, {11, 12}, 8, 2), 0);
    ASSERT_EQ(appendSub(7, 0, 1, {21, 22}, 8), 0);
    ASSERT_EQ(appendSub(7, 0, 0, {31}, 4), 0);
    // Behind the table entry (offset 32, length 48) come the record's index, its data size, the
    // number of groups, and a count and size for each group. Then follow the data 11 and 12 and
    // the sub-records by group: 31 of group 0 precedes 21 and 22 of group 1 although it was added
    // last.
    EXPECT_THAT(wordsAt(204, 15),
                ElementsAre(32, 48, 0, pair(8), pair(2), pair(1), pair(4), pair(1), pair(8), 11, 12, 31, 21, 22, 0));
}

TEST_F(ThreeBlocks, ARefusedCallNamesItsReasonAndChangesNothing) {
    // Codes are zero or negative, so the sum is 0 only if each call succeeded. Ids 7 and 9 now
    // occupy both blocks, which leaves none for id 8.
    ASSERT_EQ(appendFixed(7, {11}, 12) + appendGrouped(9, {11}, 8, 2) + appendSub(9, 0, 1, {21}, 8), 0);
    const std::string before = os::readFile(name);
    // The negative word count has to go to BS02 directly, because the helpers take the count from
    // a vector.
    const int32_t data = 0;
    // The same code means different things to different functions: -4 is an id without a block
    // when appending, but an absent record when reading a word. The id 7 + 65536 equals 7 in its
    // lower 16 bits and must still not reach block 7. Places count whole words, so 0 to 2 are
    // valid in a record of 12 bytes and 0 to 1 in a directory entry.
    const std::pair<int, int> results[] = {{appendFixed(7, {1, 2, 3, 4}, 12), -1},
                                           {BS02(In(-1), In(7), &data, In(12)), -1},
                                           {appendFixed(7, {}, -4), -1},
                                           {appendGrouped(9, {}, 8, -1), -1},
                                           {appendGrouped(9, {}, 32768, 1), -1},
                                           {appendSub(9, 0, 0, {}, -4), -1},
                                           {appendFixed(8, {}, 12), -4},
                                           {appendFixed(7 + 65536, {}, 12), -4},
                                           {appendVariable(7, {}, 12), -5},
                                           {appendFixed(0, {}, 4), -5},
                                           {appendSub(7, 0, 0, {}, 4), -5},
                                           {appendFixed(7, {}, 16), -7},
                                           {appendSub(9, 0, 1, {}, 12), -7},
                                           {appendSub(9, 1, 0, {}, 4), -8},
                                           {appendSub(9, -1, 0, {}, 4), -8},
                                           {appendSub(9, 0, 2, {}, 4), -9},
                                           {appendSub(9, 0, -1, {}, 4), -9},
                                           {word(8, 0, 0), -2},
                                           {subWord(7, 0, 0, 0, 0), -3},
                                           {word(7, 1, 0), -4},
                                           {word(7, -1, 0), -4},
                                           {word(7, 0, 3), -5},
                                           {word(7, 0, -1), -5},
                                           {word(0, 0, 2), -5},
                                           {subWord(9, 0, 1, 0, 2), -5},
                                           {subWord(9, 0, 2, 0, 0), -6},
                                           {subWord(9, 0, -1, 0, 0), -6},
                                           {subWord(9, 0, 0, 0, 0), -7},
                                           {subWord(9, 0, 1, -1, 0), -7}};
    // The loop variable must stay a reference into the array, because its address gives the number
    // of the failing case.
    for (const auto& result : results)
        EXPECT_EQ(result.first, result.second) << "case " << &result - results;
    EXPECT_EQ(os::readFile(name), before);
}

// Reading is not free of side effects. While a block is free, the unknown id is entered both in
// the directory entry at 96 and in the block's own header, and the call still returns -3. With no
// free block left the code is -2 and the file stays as it is.
TEST_F(ThreeBlocks, ReadingAnUnknownIdClaimsABlock) {
    EXPECT_EQ(word(7, 0, 0), -3);
    EXPECT_THAT(wordsAt(96, 2), ElementsAre(180, pair(7)));
    EXPECT_THAT(wordsAt(180, 1), ElementsAre(pair(7)));
}

TEST_F(ThreeBlocks, AFullDiskLeavesTheFileWhole) {
    ASSERT_EQ(appendFixed(7, {11}, 12), 0);
    {
        // The file has 252 bytes after the first record and would need 268 for the second, so the
        // limit of 260 is hit in the middle of the change.
        const test::FullDisk disk(260);
        EXPECT_EQ(appendFixed(7, {12}, 12), -6);
    }
    // The check, the old record and the absence of a second one show together that the refused
    // append left no trace.
    EXPECT_EQ(BL00B(name), 0);
    EXPECT_EQ(word(7, 0, 0), 11);
    EXPECT_EQ(word(7, 1, 0), -4);
}

TEST_F(ThreeBlocks, NothingWorksWithoutAnOpenFile) {
    EXPECT_EQ(BFCLOS(), 0);
    EXPECT_EQ(BFCLOS(), -1);
    // With 0 the file must exist already; the fixture passes 1 to create one.
    EXPECT_EQ(BFOPEN("missing.blk", In(0)), -1);
    EXPECT_EQ(format(3), -3);
    EXPECT_EQ(appendFixed(7, {}, 4), -3);
    EXPECT_EQ(word(0, 0, 0), -1);
}

TEST_F(ThreeBlocks, TheCheckFindsDamage) {
    const std::string whole = os::readFile(name);
    EXPECT_EQ(BL00B(name), 0);
    // This is the closing zero word of the empty block 1, which runs from 180 to 208.
    damage(204, 1);
    EXPECT_EQ(BL00B(name), -1);
    // Two bytes fewer than the 236 that the file header states.
    os::writeFile(name, whole.substr(0, 234));
    EXPECT_EQ(BL00B(name), -1);
}

TEST_F(ThreeBlocks, ARecordCountOfZeroIsDamage) {
    ASSERT_EQ(appendFixed(7, {11}, 12), 0);
    // The fifth word of block 1's header holds the record count, pair(1) after the append.
    damage(196, 0);
    EXPECT_EQ(appendFixed(7, {12}, 12), -3);
}

TEST_F(ThreeBlocks, TheDumpShowsWholeValuesOnly) {
    const std::string start = ByteWriter().i32(7).raw("$$$$").f32(-1.5F).bytes();
    // This makes 34 bytes: one row of 32 and two bytes that form no whole value and so get no row.
    os::writeFile("short.blk", start + std::string(22, '\0'));
    os::writeFile("long.blk", std::string(32, '\0') + start);
    ASSERT_EQ(BL00A("short.blk", "dump.txt") + BL00A("long.blk", "dump.txt"), 0);
    const std::vector<std::string> lines = splitLines(os::readFile("dump.txt"));
    // Each dump has 3 lines of heading and 5 for each row of 32 bytes. Both go into the same file,
    // the 44 bytes of the long one giving two rows.
    ASSERT_EQ(lines.size(), 3U + 5 + 3 + 10);
    // The columns are headed by the number of each word's last byte, counted from 1. The same
    // bytes appear as 16-bit numbers, 32-bit numbers and floats. Filler shows as r in the integer
    // lines, and numbers too wide for their column as asterisks: the upper half of -1.5 is -16448,
    // too long for four places.
    EXPECT_THAT(std::vector(lines.end() - 5, lines.end()),
                ElementsAre("Byte   36|       40|       44|       48|       52|       56|       60|       64|",
                            "   7|   0|rrrr|rrrr|   0|****|", "        7|rrrrrrrrr|*********|",
                            " +9.8e-45| +3.6e-17| -1.5e+00|",
                            "---------|---------|---------|---------|---------|---------|---------|---------|"));
    EXPECT_EQ(BL00A("missing.blk", "dump.txt"), -1);
}

TEST_F(ThreeBlocks, RandomAppendsReadBackLikeAModel) {
    struct Record {
        Words data;
        std::array<std::vector<Words>, 3> groups;
    };
    // Seven blocks are the directory and one for each of the six ids. The block header of 28 bytes
    // shows that offsets follow the header's size instead of assuming 24.
    ASSERT_EQ(BFOPEN(name, In(1)) + format(7, 28), 0);
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 dice(1);
    const auto randomWords = [&](std::size_t count) {
        Words words(count);
        std::ranges::generate(words, [&] { return static_cast<int32_t>(dice()); });
        return words;
    };

    // Ids 1 and 4 hold fixed records, 2 and 5 variable ones, 3 and 6 grouped ones.
    std::map<int, std::vector<Record>> model;
    for (int round = 0; round < 1500; ++round) {
        const int id = static_cast<int>(dice() % 6) + 1;
        std::vector<Record>& records = model[id];
        // A grouped id needs a record before it can take sub-records; after that, three rolls in
        // four add one.
        if (id % 3 == 0 && !records.empty() && dice() % 4 != 0) {
            const std::size_t index = dice() % records.size();
            const std::size_t group = dice() % 3;
            // All sub-records of a group must have the same size, so the group fixes it: 1, 2 or 3
            // words.
            const Words& data = records[index].groups[group].emplace_back(randomWords(group + 1));
            ASSERT_EQ(appendSub(id, index, group, data, 4 * data.size()), 0);
            continue;
        }
        // Fixed records need one size per id, so the id itself serves as the number of words. The
        // others take 0 to 99 words, empty records included.
        const Words& data = records.emplace_back(Record{randomWords(id % 3 == 1 ? id : dice() % 100)}).data;
        const std::size_t size = 4 * data.size();
        ASSERT_EQ(id % 3 == 1   ? appendFixed(id, data, size)
                  : id % 3 == 2 ? appendVariable(id, data, size)
                                : appendGrouped(id, data, size, 3),
                  0);
    }
    ASSERT_GT(os::fileSize(name), 3U * 32768) << "the tail must move in several pieces";
    ASSERT_EQ(BFCLOS() + BL00B(name) + BFOPEN(name, In(0)), 0);

    // Large enough for the longest record of 99 words.
    Words buffer(100);
    int32_t length = 0;
    // The length comes back in bytes. A failing call yields its code as a single word, so the
    // mismatch message shows it.
    const auto taken = [&](int code) { return code == 0 ? Words(&buffer[0], &buffer[0] + length / 4) : Words{code}; };
    for (const auto& [id, records] : model)
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(taken(BL01(In(id), In(i), buffer.data(), &length)), records[i].data);
            for (std::size_t g = 0; g < 3; ++g)
                for (std::size_t j = 0; j < records[i].groups[g].size(); ++j)
                    EXPECT_EQ(taken(BL03(In(id), In(i), In(g), In(j), buffer.data(), &length)),
                              records[i].groups[g][j]);
        }
}

} // namespace
} // namespace vx
