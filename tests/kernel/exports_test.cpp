// libVELMOR32 as a C caller uses it: text in, files out.
#include "base/bytes.h"
#include "platform/os/files.h"
#include "tests/kernel/mechanics.h"
#include "tests/support/sandbox.h"

#include <cstring>
#include <map>

namespace vx::test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

// The first line holds the number of parts, 3, and two settings. Each part then takes two lines of
// numbers: type, y, z and angle, then width, thickness and number of cutouts. The reader passes
// over lines that begin with a word, even between the two lines of one part, as with "Untergurt".
// This is the girder 0.3 × 0.01 with flanges 0.2 × 0.02 at z = ±0.16.
constexpr std::string_view girderText = "3 5 15\n"
                                        "Steg\n0 0 0 90\n0.3 0.01 0\n"
                                        "0 0 0.16 0\nUntergurt\n0.2 0.02 0\n"
                                        "0 0 -0.16 0\n0.2 0.02 0\n";

class Exports : public testing::Test {
protected:
    // Runs after each test, also when an ASSERT has ended it early, and while the sandbox still
    // exists. Tests that compute nothing pass through here too, so both structures must start out
    // zeroed.
    ~Exports() override {
        DuenQuerSchnittAusFrei(&result);
        DuenQuerSchnittEinFrei(&input);
    }

    // Frees the previous input first, because a test may read several texts in a row, and a failed
    // read can leave parts behind. The file is written as "arb1" but opened as "arb1.", so the
    // trailing dot must lead to the same file. The line count goes in as well as out, so callers
    // set it where it matters.
    int read(std::string_view text) {
        DuenQuerSchnittEinFrei(&input);
        os::writeFile("arb1", text);
        return DuenQuerSchnittEin("arb1.", &input, &error, nullptr, &lineCount);
    }

    Sandbox sandbox;
    thinSectionInput input{};
    thinSectionResult result{};
    // The codes start out non-zero, so the zeros that the tests expect must have been written by a
    // call.
    calcErrorRecord error{9, 9, 9, 9};
    int lineCount = 0;
};

TEST_F(Exports, TextInResultsFileOut) {
    // For a named file, the count going in tells how many lines of numbers to skip. "1 0 0.1" and
    // "2 2 2" are those two; "Kopf" does not count.
    lineCount = 2;
    ASSERT_EQ(read("1 0 0.1\nKopf\n2 2 2\n" + std::string(girderText)), 0);
    // The 2 skipped lines, the header and two lines for each of the 3 parts: 2 + 1 + 6 = 9. The
    // names are not counted.
    EXPECT_EQ(lineCount, 9);
    ASSERT_EQ(DuenQuerSchnitt(&input, &result, &error), 0);
    // The binary results go only into a file that is already there. Without "arb8" the call fails;
    // an empty file is enough to make it succeed.
    EXPECT_EQ(DuenQuerSchnittAusBin("arb8.", &result, &error), -1);
    os::writeFile("arb8", "");
    ASSERT_EQ(DuenQuerSchnittAusBin("arb8.", &result, &error), 0);

    const std::string file = os::readFile("arb8");
    ASSERT_EQ(file.size(), 876U);
    ByteReader in(file);
    // The offsets that are not listed must hold zero. The plates begin at 400 and the file ends at
    // 876: 476 bytes for 7 plates, or 68 for each.
    const std::map<int, int> words{{16, 7}, {56, 136}, {60, 400}, {64, 876}, {136, 20}};
    // The reader moves on by four bytes with each word, so the loop must visit each offset in
    // turn, up to and including 136.
    for (int offset = 0; offset <= 136; offset += 4)
        EXPECT_EQ(in.i32(), words.contains(offset) ? words.at(offset) : 0) << offset;
    const std::pair<int, double> values[] = {
        {176, 0.011},    {200, 2.275667e-4}, {204, 2.669167e-5}, {220, 1.166667e-6}, {224, 6.826667e-7},
        {284, 7.525e-4}, {308, 0.2},         {324, 0.3},         {340, -0.17},       {364, 0.011},
        {404, 90},       {408, 0.3},         {412, 0.01},        {428, 0.15},        {432, -0.15}};
    for (const auto& [offset, value] : values) {
        in.seek(offset);
        // The file holds 32-bit floats. Their rounding, a relative error of about 6e-8, stays well
        // within the 1e-6 that the matcher allows.
        EXPECT_THAT(double{in.f32()}, near(value)) << offset;
    }
}

TEST_F(Exports, ReadsAProfileFromAStreamAndLeavesItOpen) {
    // The numbers after the type -2 run from 1 to 27 in reading order, so a field that is skipped
    // or swapped shows up as a wrong number. The 1 after 27 is the number of cutouts, and the
    // cutout follows on its own line.
    os::writeFile("text", "1 3 7\n-2 1 2 3\n4 5 6\n7 8 9\n10 11 12\n13 14\n15 16\n17 18\n19 20\n21 22\n23 24 25\n"
                          "26 27 1\n28 29 4\nRest");
    FILE* stream = std::fopen(os::hostPath("text").c_str(), "r");
    lineCount = 4;
    ASSERT_EQ(DuenQuerSchnittEin(nullptr, &input, &error, stream, &lineCount), 0);
    // The reader has consumed the line end after the last cutout and nothing beyond it, so the
    // caller can go on reading from the same stream.
    EXPECT_EQ(std::fgetc(stream), 'R');
    std::fclose(stream);
    // With a stream, the count going in skips nothing, since the first line is already the header.
    // The 13 lines read are added to it: 4 + 13 = 17.
    EXPECT_EQ(lineCount, 17);
    ASSERT_THAT(input, FieldsAre(1, 3, 7, testing::NotNull()));
    const thinSectionPart& part = input.parts[0];
    EXPECT_EQ(part.values.type, -2);
    std::array<double, 27> numbers{};
    // Takes the 27 doubles from y onwards as one block, which ties the test to their order in the
    // structure and to there being no gap between them.
    std::memcpy(numbers.data(), &part.values.y, sizeof numbers);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], i + 1);
    ASSERT_EQ(part.nCutouts, 1);
    EXPECT_THAT(part.cutouts[0], FieldsAre(28, 29, 4));
}

TEST_F(Exports, ReportsTextsThatCannotBeRead) {
    EXPECT_EQ(DuenQuerSchnittEin("missing", &input, &error, nullptr, &lineCount), -1);
    EXPECT_THAT(error, FieldsAre(1004, 0, 1, 0));
    // An empty text, a negative number of parts and a missing second line give 2, while a line
    // that lacks its last number gives 3. 65537 must not be cut down to 16 bits: that would leave
    // 1, and the text is complete for one part.
    const std::pair<const char*, int> texts[] = {{"", 2},
                                                 {"-1 5 15\n0 0 0 0\n0.2 0.01 0\n", 2},
                                                 {"65537 5 15\n0 0 0 0\n0.2 0.01 0\n", 3},
                                                 {"1 5 15\n0 0 0 0\n0.2 0.01\n", 3},
                                                 {"1 5 15\n3 0.5 0 0\n", 2}};
    for (const auto& [text, condition] : texts) {
        // A count left over from the text before would make the reader skip the first lines of
        // this one.
        lineCount = 0;
        EXPECT_EQ(read(text), -1);
        EXPECT_THAT(error, FieldsAre(1004, 0, condition, 4)) << text;
    }
    // The last text breaks off after the first line of its part. What was read until then stays in
    // the input, so the caller has to free it after a failure too.
    ASSERT_EQ(input.nParts, 1);
    EXPECT_EQ(input.parts[0].values.y, 0.5);
    // Freeing drops the parts and their number but leaves the two settings of the header as they
    // were.
    DuenQuerSchnittEinFrei(&input);
    EXPECT_THAT(input, FieldsAre(0, 5, 15, nullptr));
}

TEST_F(Exports, ListsTheValuesOrTheError) {
    ASSERT_EQ(read(girderText), 0);
    ASSERT_EQ(DuenQuerSchnitt(&input, &result, &error), 0);
    // A detail code alone is no error: the values are still listed.
    error.code4 = 7;
    ASSERT_EQ(DuenQuerSchnittAus("list", &result, &error), 0);
    const std::string list = os::readFile("list");
    EXPECT_THAT(list, testing::StartsWith("\nAUSGABE : \n\n Querschnittswerte \n Typ  sy [m]"));
    EXPECT_THAT(list,
                HasSubstr("-\n 20  +0.00000  +0.00000  +0.011000  +0.008000  +0.003000  +0.008000  +0.003000\n\n"));
    EXPECT_THAT(list, HasSubstr("\n +1.167e-06  +6.827e-07   +0.15203     +0.00000    +0.00000 \n"));
    EXPECT_THAT(list, HasSubstr("     0.300      0.010   +0.000   +0.000    +0.150   -0.150 \n  1 "));
    EXPECT_THAT(list, testing::EndsWith("  \n\n Ende \n\n"));
    EXPECT_EQ(DuenQuerSchnittAus("nowhere\\list", &result, &error), -1);

    // The listing finds its message in "velmor.ERR" of the current directory, so the catalogue
    // must be there before the call. The three blanks before the message shrink to one, and the
    // carriage return is dropped.
    os::writeFile("velmor.ERR", "1004 2 21   1. Blech\r\n");
    error = {1004, 2, 21, 3};
    ASSERT_EQ(DuenQuerSchnittAus("list", &result, &error), 0);
    const std::string frame = "\n" + std::string(69, '!') + "\n";
    EXPECT_EQ(os::readFile("list"),
              frame + " Fehler :\t code1 = 1004 ,  code2 = 2 ,  code3 = 21 ,  code4 = 3  \n 1. Blech " + frame + "\n");
    // Listing an error also clears its four codes, so a caller who still needs them must copy them
    // first.
    EXPECT_THAT(error, FieldsAre(0, 0, 0, 0));
}

TEST_F(Exports, LooksUpMessages) {
    // The message runs from the column before its first word to the end of the line.
    os::writeFile("other.ERR", "Kopf\n1004 2\n1004 2 210   Nicht diese\n1004 2  21   Diese\n1004 2 23\tGetrennt\r\n"
                               "1004 2 24   2 Stellen\n0x3EC 2 25   Sedezimal\n01004 2 26   Oktal\n1004 2 27 \n");
    // Codes are compared as whole numbers, so 210 does not answer for 21, and a line with too few
    // numbers is passed over. They are read with their C prefixes: 0x3EC is 1004, but 01004 is
    // 516. Without a catalogue name, "velmor.ERR" is looked for, which this sandbox does not have.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"other.ERR", 21, "Text\n Diese"},
        {"other.ERR", 22, "Text\n Unbekante Fehlercode !"},
        {"other.ERR", 23, "Text\n\tGetrennt"},
        {"other.ERR", 24, "Text\n 2 Stellen"}, // not from the column before the first 2 of the line
        {"other.ERR", 25, "Text\n Sedezimal"},
        {"other.ERR", 26, "Text\n Unbekante Fehlercode !"}, // 01004 is octal
        {"other.ERR", 27, "Text\n"},
        {nullptr, 21, "Text\n Ich kann Datei \"velmor.ERR\" nicht finden !"}};
    for (const auto& [catalogue, condition, expected] : cases) {
        // The message is appended to what the buffer already holds, after a line break, so the
        // buffer needs fresh text for each case and room for both.
        char text[200] = "Text";
        error = {1004, 2, condition, 0};
        EXPECT_STREQ(DuenQuerSchnittFehler(text, catalogue, &error), expected);
    }
}

TEST_F(Exports, IntersectsLinesAndDropsPerpendiculars) {
    Point p;
    // The first line is z = 1 + 2y, the second is y = 0.5, so they meet at z = 2. That lies beyond
    // the end of the second pair of points: the lines count as endless.
    linielinie(&p.y, &p.z, 0, 1, 1, 3, 0.5, 0, 0.5, 1);
    EXPECT_EQ(p, (Point{0.5, 2}));
    // Parallel lines report no error; the caller recognises them by a result that is not finite.
    linielinie(&p.y, &p.z, 0, 0, 1, 1, 0, 1, 1, 2);
    EXPECT_FALSE(std::isfinite(p.y));
    // A vertical, a horizontal, a degenerate and a sloping line. Where both ends coincide at (4,
    // 4), that point itself is the foot. In the last case (2, 1) projects halfway along (0, 1) to
    // (2, 3), at (1, 2).
    const std::array<double, 8> feet[] = {
        {0, 0, 0, 2, 3, 1, 0, 1}, {0, 0, 2, 0, 1, 5, 1, 0}, {4, 4, 4, 4, 1, 2, 4, 4}, {0, 1, 2, 3, 2, 1, 1, 2}};
    for (const auto& [y1, z1, y2, z2, yp, zp, y, z] : feet) {
        liniepunkt(y1, z1, y2, z2, yp, zp, &p.y, &p.z);
        EXPECT_EQ(p, (Point{y, z}));
    }
}

} // namespace
} // namespace vx::test
