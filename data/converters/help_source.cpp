// Numbering and placing help texts and pictures.
#include "data/converters/help_source.h"

#include "base/format.h"
#include "data/converters/picture_source.h"
#include "framework/helpfile/help_file.h"

#include <algorithm>

namespace vx {
namespace {

// Each statement that opens an entry goes, with the statements up to the next opening, to one
// HelpBuilder. The builder claims the entry's number, works out its window and keeps its text
// lines or the name of its picture, whose metafile it makes at once. The index and text files need
// the entries of all sources, so finish() comes last and hands over every file together.
constexpr int highestNumber = 999;
// A text without a place ends here, which leaves room for the dialog's button above the status line.
constexpr int lastAutomaticRow = 22;
// Shorter messages would give a dialog too narrow for its caption.
constexpr int narrowestAutomaticWidth = 30;

bool opensEntry(const Statement& statement) {
    return statement.keyword() == "help" || statement.keyword() == "picture";
}

/// The text with a blank line above and below and a blank column on either side, centred at the foot of the screen.
HelpEntry withMargin(const Statement& statement) {
    // The margin takes two rows and two columns of the window, so the text itself has at most 20
    // lines.
    statement.limitLines(lastAutomaticRow - 2, helpLineWidth - 2);
    HelpEntry entry;
    entry.lines.emplace_back();
    for (const std::string& line : statement.lines())
        entry.lines.push_back(' ' + line);
    entry.lines.emplace_back();
    const int rows = static_cast<int>(entry.lines.size());
    // The lines carry only the left blank; the right one comes from the 2 added here.
    const int columns = std::max(statement.longestLine() + 2, narrowestAutomaticWidth);
    // The window ends on row 22: three lines of text make 5 rows, 18 to 22. A longest line of 40
    // characters gives 42 columns, which start at column 20 of 80.
    entry.window = {lastAutomaticRow + 1 - rows, (screenColumns - columns) / 2 + 1, rows, columns};
    return entry;
}

CellRect takeWindow(Statement& statement, int defaultRows, int defaultColumns) {
    const CellRect window{statement.takeInteger("row").value_or(0), statement.takeInteger("column").value_or(0),
                          statement.takeInteger("height").value_or(defaultRows),
                          statement.takeInteger("width").value_or(defaultColumns)};
    // Comes before the range check, so that a misspelt setting such as colum=5 is reported itself
    // and not as a missing column.
    statement.finish();
    if (!fitsMaskArea(window))
        statement.reject("the window needs a row, a column and a size within rows 1 to 24 and columns 1 to 80");
    return window;
}

HelpEntry compileText(Statement& statement) {
    if (statement.lines().empty())
        statement.reject("the text is missing");
    // The number is already taken, so anything left asks for a window of its own, and such a text
    // gets no margin.
    if (!statement.hasArguments())
        return withMargin(statement);
    const CellRect window = takeWindow(statement, static_cast<int>(statement.lines().size()), statement.longestLine());
    if (window.columns > helpLineWidth)
        statement.reject("a text window is at most 78 columns wide");
    // A height or width given in the source may be too small for the text.
    statement.limitLines(window.rows, window.columns);
    return {window, statement.lines(), {}};
}

class HelpBuilder {
public:
    explicit HelpBuilder(std::string_view base) : base_(base) {}

    /// `body` is the statements up to the next entry.
    void add(Statement& opening, std::span<Statement> body) {
        // Fails only for a statement ahead of a source's first entry, since each body ends at the
        // next opening.
        if (!opensEntry(opening))
            opening.reject("'help' or 'picture' is expected");
        const int number = claimNumber(opening);
        if (opening.keyword() == "help") {
            if (!body.empty())
                body.front().reject("'" + body.front().keyword() + "' does not belong in a help text");
            entries_[number] = compileText(opening);
            return;
        }
        opening.limitLines(0, 0);
        // Five characters of the base and at most three digits fit the eight characters of a DOS
        // file name.
        const std::string name = base_.substr(0, 5) + formatInteger(number, 3, 3) + ".mtf";
        entries_[number] = {takeWindow(opening, 0, 0), {}, name};
        files_[name] = writeMetafile(compilePicture(body));
    }

    std::map<std::string, std::string> finish() {
        HelpFiles help = writeHelpFiles(entries_);
        files_[helpIndexName(base_)] = std::move(help.index);
        files_[helpTextName(base_)] = std::move(help.text);
        return std::move(files_);
    }

private:
    int claimNumber(Statement& statement) {
        const int number = statement.integer(statement.takeWord("the number"));
        if (number < 1 || number > highestNumber)
            statement.reject("help is numbered from 1 to 999");
        // Texts and pictures of all sources share one set of numbers. A number already present
        // keeps its first place, which the message can then name.
        const auto [earlier, added] = places_.try_emplace(number, statement.place());
        if (!added)
            statement.reject("number " + std::to_string(number) + " is already defined at " + earlier->second);
        return number;
    }

    std::string base_;
    std::map<int, HelpEntry> entries_;
    std::map<int, std::string> places_;
    std::map<std::string, std::string> files_;
};

} // namespace

std::map<std::string, std::string> compileHelp(std::string_view base, const std::vector<Source>& sources) {
    HelpBuilder builder(base);
    for (const Source& source : sources) {
        std::vector<Statement> statements = parseStatements(source);
        for (auto opening = statements.begin(); opening != statements.end();) {
            // The search stops at the end of this source, so an entry cannot continue in the next
            // one.
            const auto next = std::find_if(opening + 1, statements.end(), opensEntry);
            builder.add(*opening, {opening + 1, next});
            opening = next;
        }
    }
    return builder.finish();
}

} // namespace vx
