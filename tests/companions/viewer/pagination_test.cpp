// Where the pages of a list break, and how large its pictures become.
#include "companions/viewer/pages/pagination.h"

#include "base/text.h"
#include "companions/viewer/pages/paper.h"

#include <gmock/gmock.h>
#include <random>

namespace vx::viewer {
namespace {

/// Words are lines: "_" an empty one, "9:3" a control record, "#a" a heading record, "@4" a picture of 4 rows.
PrintList listOf(std::string_view script) {
    PrintList list;
    for (const std::string_view view : words(script)) {
        const std::string word(view);
        // Headings and pictures are recognised before a colon is looked for, so a colon in their
        // text does not make them control records. For "9:3", std::stoi stops at the colon and
        // reads 9; the rest gives 3, and "9:-1" gives -1.
        if (word.front() == '#')
            list.push_back(ControlRecord{PrintCommand::Heading, 0, word.substr(1)});
        else if (word.front() == '@')
            list.push_back(ControlRecord{PrintCommand::Picture, 0, word.substr(1)});
        else if (const auto colon = word.find(':'); colon != word.npos)
            list.push_back(ControlRecord{PrintCommand{std::stoi(word)}, std::stoi(word.substr(colon + 1))});
        else
            list.push_back(word == "_" ? " " : word);
    }
    return list;
}

/// The pages in the same words, with "|" between them.
std::string layOut(std::string_view script, int pageRows) {
    // Ignores the rows it is offered and takes the height from the name, so "@4" becomes 4 rows
    // and reads the same in the output.
    const auto picture = [](const std::string& name, int) -> std::vector<PageItem> {
        return {{ItemKind::Figure, "@" + name, std::make_shared<Figure>(Figure{{}, std::stoi(name)})}};
    };
    std::string text;
    for (const Page& page : paginate(listOf(script), picture, pageRows)) {
        int rows = 0;
        for (const PageItem& item : page) {
            text += (item.kind == ItemKind::Heading ? "#" : "") + (item.blank() ? "_" : item.text) + ' ';
            rows += item.rows();
        }
        EXPECT_LE(rows, pageRows) << script;
        text += "| ";
    }
    // Cuts the closing separator off: "a | b | " has 8 characters, of which the substring keeps 6
    // and the erase 5. A single empty page gives just "| ", where the maximum holds the start at 0
    // instead of letting it wrap.
    return text.substr(0, text.size() - 2).erase(std::max<std::size_t>(text.size(), 3) - 3);
}

// Pages have 8 rows here. Five rows and a block of 3 just fit; one line more makes 9, so the block
// moves and the empty line before it is dropped.
TEST(Pagination, BreaksWhereTheControlRecordsAllow) {
    // In the table kept in pairs, the first page ends after f with 7 rows used: g alone would fit,
    // but not g and h. Of nested heads, the ones still open are repeated, so F is gone once 15:1
    // has closed it.
    const struct {
        const char* what;
        const char* list;
        const char* pages;
    } cases[] = {
        {"an empty list is one page", "1:0 23:1 99:7 2:0", ""},
        {"empty lines vanish at a break", "_ a b c d e f g h _ _ i _", "a b c d e f g h | i"},
        {"a block that just fits", "a b c d _ 9:3 x _ y", "a b c d _ x _ y"},
        {"a block that does not", "a b c d e _ 9:3 x _ y", "a b c d e | x _ y"},
        {"a block longer than a page", "a _ 9:99 p _ q _ r _ s _ t", "a _ p _ q _ r | s _ t"},
        {"a block ends at the next", "a b c _ 9:6 x _ 9:4 p _ q r", "a b c _ x | p _ q r"},
        {"a heading holds on to the next block", "a b c _ 9:1 #H _ 9:3 x _ y", "a b c | #H _ x _ y"},
        {"a block's last line by itself is a caption", "a b _ 9:3 x _ y _ p q", "a b | x _ y _ p q"},
        {"a heading has room below it", "#H a", "#H _ a"},
        {"even for a table's head", "#H 13:0 K 14:0 a", "#H _ K a"},
        {"a repeated heading shows once, in full", "#Wer Werte _ #Bild _ Bild", "#Werte _ #Bild _ Bild"},
        {"a picture takes its heading along", "a b _ 9:3 H _ 24:1 @4 _ z", "a b | H _ @4 _ z"},
        {"a paragraph stays whole", "a b c d _ p q r s", "a b c d | p q r s"},
        {"a table repeats its head and keeps pairs", "13:0 H 14:1 a b c d e f g h i j k l m n 15:0 _ p q",
         "H a b c d e f | H g h i j k l | H m n _ p q"},
        {"no head after the table", "13:0 H 14:0 a b 15:0 _ p q r s t", "H a b | p q r s t"},
        {"no head without a row", "a b c d e _ 13:0 H _ 14:0 p 15:0", "a b c d e | H _ p"},
        {"heads nest", "13:0 H 14:0 13:1 F 14:1 a b c _ d e f 15:1 13:1 G 14:1 p q r 15:1 15:0",
         "H F a b c | H F d e f | H G p q r"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(layOut(test.list, 8), test.pages) << test.what;
}

// The lines are numbered in sequence, so the output shows by itself whether one was lost or moved,
// even where control records are unbalanced or out of range.
TEST(Pagination, LosesNoLineWhateverTheControlRecords) {
    const char* const controls[] = {"_",    "_",    "9:5",  "9:40", "9:-1", "13:0",
                                    "13:1", "14:0", "15:0", "15:1", "#H",   "@6"};
    // The fixed seed makes each run try the same 300 scripts.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string script;
        int lines = 0;
        for (int word = 0; word < 60; ++word)
            script += (random() % 2 ? "L" + std::to_string(lines++) : controls[random() % std::size(controls)]) + ' ';
        const std::string pages = layOut(script, 10);
        int next = 0;
        // Only the number due next counts. A table head repeated on a later page is passed over,
        // while a lost L3 leaves the count at 3 to the end.
        for (const std::string_view word : words(pages))
            next += word == "L" + std::to_string(next) ? 1 : 0;
        EXPECT_EQ(next, lines) << script;
    }
}

TEST(Figure, IsCentredAndFitsWhereverItWasDrawn) {
    const auto figureOf = [](const std::string& records, int rows) {
        return makeFigure(parseMetafile("head\n0 0\n" + records), {}, rows);
    };
    // Wider than the page, and shifted out of its window.
    const Figure wide = figureOf(" 3\n0 -100\n 4\n-20 0\n 6\n260 0\n 6\n260 28\n", 12);
    ASSERT_EQ(wide.polylines.size(), 1U);
    const std::vector<PlotPoint>& points = wide.polylines[0].points;
    EXPECT_NEAR(points[0].x, 0, 1e-9);
    EXPECT_NEAR(points[1].x, paper::bodyWidth, 1e-9);
    // The drawing spans 280 by 28, from -20 to 260 across, so at full page width it is a tenth as
    // high. Its y axis is turned over on the way.
    EXPECT_NEAR(points[1].y - points[2].y, paper::bodyWidth / 10, 1e-9);
    // Two heights that add up to the whole figure leave equal room above and below.
    EXPECT_NEAR(points[1].y + points[2].y, wide.rows * paper::rowHeight, 1e-9);

    // The rows asked for are no upper limit: 12 become 18 for a tall drawing. The page is one, and
    // a figure without records still takes a row.
    EXPECT_EQ(figureOf(" 6\n0 180\n", 12).rows, 18);
    EXPECT_LT(figureOf(" 6\n0 9e8\n", 9999).rows, paper::bodyRows);
    EXPECT_EQ(figureOf("", -5).rows, 1);
}

} // namespace
} // namespace vx::viewer
