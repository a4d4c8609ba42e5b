// From readable sources to the bytes of mask and help files.
#include "base/error.h"
#include "base/records.h"
#include "base/text.h"
#include "data/converters/help_source.h"
#include "data/converters/mask_source.h"
#include "framework/plot/recorder.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One source that has to be refused, with a piece of the message it must cause. The tests look for
// that piece anywhere in the message, so an entry names the file and line only where the position
// itself is under test.
struct Refusal {
    std::string source;
    const char* message;
};

// The numbers of a group come out in a fixed order whatever order the words have. In the table,
// footer-strip, header-strip and rows=8 share the number 1108, and p15=7 is the fifteenth and last
// number of its line. The list's value=10:2 becomes 1002. Its text starts with 2|, so the first of
// its two lines is written empty. The graphic's top, bottom, left and right become 2 40 11 78.
TEST(MaskSource, BecomesTheInstalledFormat) {
    const auto masks = compileMasks({{"b.mask", R"(
        # a comment
        mask 12
        box row=2 column=3 colour=hot-letter
        |Träger
        list row=6 column=36 width=8 mode=-1 value=10:2
        2| B 25    25
        table current row=4 column=2 width=40 rows=8 footer-strip header-strip title=3:5 no-scroll-bar p15=7
        |Titel
        graphic top=3 bottom=12 left=41 right=78
        |a.mtf
    )"},
                                     {"a.mask", "mask 3\ndata"}});
    EXPECT_THAT(splitLines(writeMaskFile(masks)),
                testing::ElementsAre("#", "    3", "    0", "0 0 0",                             //
                                     "#", "   12", "    2", "2 3 1 6 19", "Tr\x84ger",           //
                                     "", "    5", "6 36 2 8 -1 1002", "", " B 25    25",         //
                                     "", "    6*", "4 2 1 40 1108 3 5 1 0 0 0 0 0 0 7", "Titel", //
                                     "", "    3", "0 0 1 5 0 2 40 11 78", "a.mtf", "#"));
}

TEST(MaskSource, IsRefusedWithFileAndLine) {
    std::string elevenLists = "mask 1\n";
    for (int list = 0; list < 11; ++list)
        elevenLists += "list\n";
    // Several sources miss a limit by just one step: 81 characters, 25 lines, or "Wort" at column
    // 78, which would end in column 81. A clash is reported at the second definition and also
    // names the first, while an empty mask is reported at its own mask line.
    const Refusal refusals[] = {
        {"mask 1\ndata\nmask 1\ndata", "x.mask:3: mask 1 is already defined at x.mask:1"},
        {"mask 1\nmask 2\ndata", "x.mask:1: the mask has no group"},
        {"data", "x.mask:1: a group before"},
        {"mask 1\ntxet", "x.mask:2: 'txet' is no kind"},
        {"mask 1\ndata colum=3", "'colum=3' is unknown"},
        {"mask 1\ndata row=1 row=2", "given twice"},
        {"mask 1\ndata\n|" + std::string(81, 'x'), "81 characters"},
        {"mask 1\ndata\n25|x", "25 text lines"},
        {"mask 1\ndata\n|a\n1|b", "x.mask:4: the line number"},
        {"mask 1\ndata\n|###.##", "must not begin with '#'"},
        {"mask 1\ndata\n|5 €", "x.mask:3: a character"},
        {"mask 1\ntext row=2 column=2 width=3\n|Wort", "room for 3"},
        {"mask 1\ntext row=2 column=78\n|Wort", "Spalten 1 bis 80"},
        {"mask 1\ntext row=24 column=2\n|a\n|b", "Zeilen 1 bis 24"},
        {"mask 1\nbox row=2 column=2 colour=pink\n|a", "'pink' is no colour"},
        {"mask 1\ndata current\ntable row=2 column=2 width=20 rows=3", "x.mask:3: a table"},
        {elevenLists, "x.mask:12: a mask has at most 10 lists"},
    };
    for (const Refusal& refusal : refusals)
        EXPECT_THAT(
            [&] {
                // The call stands in a lambda because the matcher has to make it and catch the
                // exception. A type other than DataError fails the test even with the right
                // message.
                compileMasks({{"x.mask", refusal.source}});
            },
            ThrowsMessage<DataError>(HasSubstr(refusal.message)));
}

TEST(HelpSource, BecomesIndexTextAndMetafile) {
    const auto files = compileHelp("dunsxv", {{"x.help", R"(
        help 4 row=18 column=20 width=40
        |Größe
        help 1
        |Kurz
        picture 3 row=3 column=44 width=34 height=12
        rect 60,70 180,110
        circle 120,90 10
        text 20,160 "Blech t"
    )"}});
    // The index has one record of 28 characters for each number from 1 up, so the unused number 2
    // still needs a blank record to keep 3 and 4 in place. Help 1 covers text records 1 to 3, help
    // 4 only record 4. Picture 3 has 0 and 0 there and names its metafile instead.
    EXPECT_EQ(files.at("dunsxv.num"), "   1   3            262030 3"
                                      "                            "
                                      "   0   0dunsx003.mtf44 33412"
                                      "   4   4            201840 1");
    // A text record has 78 characters. Help 1, given no position, gets an empty record before and
    // after its text. The literal is split after \xE1 because the following e would be read as
    // another hexadecimal digit.
    EXPECT_EQ(files.at("dunsxv.hlp"), padded("", 78) + padded(" Kurz", 156) +
                                          padded("Gr\x94\xE1"
                                                 "e",
                                                 78));
    const PlotRecorder drawing(parseMetafile(files.at("dunsx003.mtf")));
    // The extent is that of the rectangle. The circle spans 110 to 130 and 80 to 100 and so lies
    // inside, and the label at 20,160 does not widen the box.
    EXPECT_EQ(drawing.extent(), (PlotBox{60, 180, 70, 110}));
    ASSERT_EQ(drawing.labels().size(), 1U);
    EXPECT_EQ(drawing.labels()[0].text, "Blech t");
}

TEST(HelpSource, IsRefusedWithFileAndLine) {
    const std::string picture = "picture 2 row=2 column=2 width=9 height=9\n";
    const Refusal refusals[] = {
        {"help 2\n|a\n" + picture, "x.help:3: number 2 is already defined at x.help:1"},
        {"help 0\n|a", "from 1 to 999"},
        {"help 1", "the text is missing"},
        {"help 1\n|" + std::string(77, 'x'), "room for 76"},
        {"help 1 row=24 column=2\n|a\n|b", "rows 1 to 24"},
        {"help 1\n|a\nline 0,0 1,1", "x.help:3: 'line' does not belong"},
        {picture + "line 0,0", "x.help:2: a point is missing"},
        {picture + "line 0,0 241,0", "outside the page"},
        {picture + "text 0,0 \"open", "quotation mark"},
        {picture + "pen 7", "'7' is no pen"},
    };
    for (const Refusal& refusal : refusals)
        EXPECT_THAT(
            [&] {
                compileHelp("x", {{"x.help", refusal.source}});
            },
            ThrowsMessage<DataError>(HasSubstr(refusal.message)));
}

} // namespace
} // namespace vx
