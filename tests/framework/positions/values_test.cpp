// What needs no project: patterns, the work header, the description, the successor.
#include "base/records.h"
#include "framework/positions/description.h"
#include "framework/positions/selection_file.h"
#include "framework/positions/successor.h"
#include "framework/positions/work_header.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <span>

namespace vx {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Wildcard, MatchesWithoutASecondTry) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {{"A*", "ABC", true},    {"A*", "A", true},      {"*C", "ABC", true},      {"*C", "ABCD", false},
                 {"A?C", "ABC", true},   {"*B*", "ABC", true},   {"*", "ABC", true},       {"AB", "ABC", false},
                 {"AB?", "AB", false},   {"a*", "ABC", false},   {"*ABCDEF", "AB", false}, {"*C", "CAC", true},
                 {"*B?D", "ABCD", true}, {"*B?D", "BBCD", false}};
    for (const auto& [pattern, name, matches] : cases)
        EXPECT_EQ(wildcard(padded(name, 16), padded(pattern, 16)), matches) << pattern << " / " << name;
}

TEST(SelectionFile, HoldsRecordsOf36BytesAndReadsAnUnreadableOneAsBlank) {
    const test::Sandbox sandbox;
    os::File file("pos_dum", os::File::Mode::Create);
    Posss_writeEntry(file, 2, {"Tr\x84ger 1", 12345, "K.503"});
    EXPECT_EQ(os::readFile("pos_dum").substr(36), "Tr\x84ger 1        12345K.503 0        ");
    EXPECT_EQ(Posss_readEntry(file, 2), (SelectionEntry{"Tr\x84ger 1", 12345, "K.503"}));

    for (const char* record : {"P1               12x4K.503 0        ", "P1                 12K.503 x        "}) {
        file.writeAt(0, record);
        EXPECT_EQ(Posss_readEntry(file, 1), SelectionEntry{}) << record;
    }
    EXPECT_THROW(Posss_readEntry(file, 3), os::FileError);
}

std::vector<std::string> headerLines() {
    Position position{.number = 12, .name = "P1", .programCode = "K.503", .title1 = "ABC", .title2 = "vor\tnach"};
    position.setKind(fileKind::input, true);
    position.outputCounter() = -3;
    return splitLines(WorkHeader::of(position, "C:\\VESTRIX\\W1\\D1\\").write());
}

TEST(WorkHeader, LinesAndTheirReading) {
    std::vector<std::string> lines = headerLines();
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines[0], "10000000000000000000");
    EXPECT_EQ(lines[1].substr(0, 10), "   -3    0");
    EXPECT_EQ(lines[2].size(), 150U);
    EXPECT_EQ(lines[3], "   12");
    EXPECT_EQ(lines[9], "dat0012.001   ");
    EXPECT_THAT(std::span(lines).subspan(14, 4),
                ElementsAre("dat0012.003   ", "dat0012.002   ", "dat0012.      ", "C:\\VESTRIX\\W1\\D1\\"));

    lines[1].replace(60, 5, "4.50m");
    lines.pop_back();
    WorkHeader header = WorkHeader::parse(joinLines(lines));
    EXPECT_EQ(header.position.title1, padded("ABC", 49) + ".");
    EXPECT_EQ(header.position.title2, "vor");
    EXPECT_EQ(header.position.outputCounter(), -3);
    EXPECT_EQ(header.position.recordState(), 4);
}

TEST(WorkHeader, RefusesWhatCouldMisleadTheNextProgram) {
    const std::pair<int, const char*> damage[] = {{15, "..\\..\\x.003"}, {10, "C:plann"}, {4, "  1x"}, {4, "99999"}};
    for (const auto& [line, text] : damage) {
        std::vector<std::string> lines = headerLines();
        lines[line - 1] = text;
        EXPECT_THROW(WorkHeader::parse(joinLines(lines)), DataError) << text;
    }
    EXPECT_THROW(WorkHeader::parse("1\r\n2\r\n"), DataError);
}

TEST(Description, ACode26BlanksOnlyTheLineThatItBegins) {
    const Description description = Description::parse("line1\n\x1A\nline3\r\n\x1A"
                                                       "end\r\na\x1A"
                                                       "b");
    const std::array<std::string, 6> expected{"line1",
                                              "",
                                              "line3",
                                              "",
                                              "a\x1A"
                                              "b",
                                              ""};
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(description.lines.at(index).trimmed(), expected[index]) << index;
}

TEST(Description, IsPrintedUpToItsLastTextAndNeverAsAControlRecord) {
    const Description description = Description::parse("a\0b\r\n\r\n\\  25   0   3abc\r\n"s + std::string(70, 'x'));
    EXPECT_EQ(description.write().size(), 25U * 68);

    PrintStream print;
    Potxa(print, "P1", std::string(60, 'T'), description);
    const PrintList expected{ControlRecord{PrintCommand{1}},
                             ControlRecord{PrintCommand{30}, 0, "POSITIONSBESCHREIBUNG"},
                             " ",
                             " ",
                             padded("POS.: P1   " + std::string(40, 'T'), 65),
                             " ",
                             " ",
                             ControlRecord{PrintCommand{23}, 1},
                             "a b",
                             " ",
                             " \\  25   0   3abc",
                             std::string(66, 'x'),
                             " "};
    EXPECT_EQ(print.records(), expected);

    print.restart();
    Potxa(print, "P1", "T", {});
    EXPECT_EQ(print.records().size(), 8U);
}

TEST(Chaining, TheFieldSelectsTheAction) {
    const struct {
        const char* field;
        PrintMode mode;
        bool commandLinePrint;
        Successor expected;
    } cases[] = {{"ENDE ", PrintMode::Screen, false, {}},
                 {"START", PrintMode::Screen, false, {}},
                 {" sxv2", PrintMode::Screen, false, {}},
                 {"", PrintMode::Screen, false, {}},
                 {"STKAT_N.EXE sxv1.exe  ", PrintMode::Screen, false, {{"STKAT_N.EXE", "sxv1.exe"}}},
                 {"LBRV", PrintMode::Screen, false, {{"PKMAN.EXE", "/s", "ABC"}}},
                 {"AUSG.EXE",
                  PrintMode::Printer,
                  false,
                  {{"Lister32.exe", "/p", "/s", "ABC", "/prj", "D:\\Halle Süd", "/pos", "X /p"}}},
                 {"AUSG",
                  PrintMode::Batch,
                  false,
                  {{"Lister32.exe", "/s", "ABC", "/prj", "D:\\Halle Süd", "/pos", "X /p"},
                   "D:\\Halle S\x81"
                   "d\\X /p"}},
                 {"AUSG", PrintMode::Printer, true, {{"Lister32.exe", "/p", "/prj", "D:\\Halle Süd", "/pos", "X /p"}}},
                 {"AUSGQW.EXE",
                  PrintMode::Screen,
                  false,
                  {{"Lister32.exe", "/s", "ABC", "/prj", "c:\\vestrix", "/pos", "druck.lst"}, "druck.lst"}}};
    for (const auto& [field, mode, commandLinePrint, expected] : cases) {
        const Successor successor = Chai30_chain(field, {mode, "ABC",
                                                         "D:\\Halle S\x81"
                                                         "d\\",
                                                         "X /p", commandLinePrint});
        EXPECT_EQ(successor.command, expected.command) << field;
        EXPECT_EQ(successor.listForRunningViewer, expected.listForRunningViewer) << field;
    }
    EXPECT_EQ(Chai30_readProjectText({}, "D:\\VESTRIX\\W2\\D1\\"), "D:\\\\");
}

} // namespace
} // namespace vx
