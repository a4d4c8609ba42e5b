// Splitting a source into statements, and statements into arguments.
#include "data/converters/source.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/records.h"
#include "base/text.h"

#include <algorithm>

namespace vx {
namespace {

// parseStatements() goes through a source line by line and skips blank lines and comments. A line
// with a bar after nothing but blanks and digits is text of the latest statement; any other line
// starts a new one. A Statement keeps its words as a list from which the take methods remove what
// they read, so finish() can reject the rest and must be called after them. Every complaint
// carries the place of its statement or text line.
constexpr char textMark = '|';
constexpr char quote = '"';
// No text has as many lines; it keeps a mistyped line number from filling the memory.
constexpr int highestLineNumber = 99;

[[noreturn]] void rejectAt(const std::string& place, const std::string& reason) {
    throw DataError(place + ": " + reason);
}

std::string dosText(const std::string& place, std::string_view text) {
    // The byte is taken as unsigned, since the bytes of a non-ASCII character could otherwise be
    // negative and count as control characters.
    if (!fitsDos(text) || std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; }))
        rejectAt(place, "a character is not in code page 437, or is a tab");
    return toDos(text);
}

bool isTextLine(std::string_view line) {
    const std::size_t mark = line.find_first_not_of(" 0123456789");
    return mark != std::string_view::npos && line[mark] == textMark;
}

} // namespace

Statement::Statement(std::string place, std::string_view line) : place_(std::move(place)) {
    for (line = trim(line); !line.empty(); line = trim(line)) {
        std::size_t length = std::min(line.find(' '), line.size());
        // A quotation mark opens a text only at the start of a word. The text keeps its blanks and
        // both marks, so "a b" is one argument of five characters; the increment takes in the
        // closing mark.
        if (line.front() == quote) {
            length = line.find(quote, 1);
            if (length++ == std::string_view::npos)
                reject("a quotation mark is missing");
        }
        arguments_.emplace_back(line.substr(0, length));
        line.remove_prefix(length);
    }
    // Removes the keyword too, which leaves only true arguments in the list.
    keyword_ = takeWord("a keyword");
}

void Statement::reject(const std::string& reason) const {
    rejectAt(place_, reason);
}

std::string Statement::takeWord(std::string_view what) {
    if (arguments_.empty())
        reject(std::string(what) + " is missing");
    std::string word = std::move(arguments_.front());
    arguments_.erase(arguments_.begin());
    return word;
}

std::string Statement::takeQuoted() {
    const std::string word = takeWord("a text");
    if (word.front() != quote)
        reject("a text belongs in quotation marks");
    // A word that starts with a mark also ends with one, as the constructor insists on it, so
    // there are at least two characters to cut.
    return dosText(place_, word.substr(1, word.size() - 2));
}

bool Statement::takeFlag(std::string_view name) {
    // Removes every occurrence, so a repeated flag counts once.
    return std::erase(arguments_, name) > 0;
}

std::optional<std::string> Statement::takeSetting(std::string_view name) {
    const std::string prefix = std::string(name) + '=';
    const auto found =
        std::ranges::find_if(arguments_, [&](const std::string& word) { return word.starts_with(prefix); });
    if (found == arguments_.end())
        return std::nullopt;
    std::string value = found->substr(prefix.size());
    // Only the first match goes; a second one stays behind for finish() to report.
    arguments_.erase(found);
    return value;
}

std::optional<int> Statement::takeInteger(std::string_view name) {
    const std::optional<std::string> value = takeSetting(name);
    return value ? std::optional(integer(*value)) : std::nullopt;
}

int Statement::integer(std::string_view word) const {
    constexpr int limit = 99'999;
    const std::optional<int> value = parseInteger(word);
    if (!value || *value < -limit || *value > limit)
        reject("'" + std::string(word) + "' is no integer of up to five digits");
    return *value;
}

void Statement::finish() const {
    if (!arguments_.empty())
        reject("'" + arguments_.front() + "' is unknown to '" + keyword_ + "', or given twice");
}

void Statement::addLine(const std::string& place, std::string_view line) {
    const std::size_t mark = line.find(textMark);
    if (!isBlank(line.substr(0, mark))) {
        // A prefix that is no number becomes 0, which the next check refuses.
        const int number = parseInteger(line.substr(0, mark)).value_or(0);
        if (number <= std::ssize(lines_) || number > highestLineNumber)
            rejectAt(place, "the line number is out of order: " + std::to_string(lines_.size()) + " lines precede it");
        // Fills the gap with empty lines: after two lines, one numbered 5 adds two empty ones and
        // becomes the fifth.
        lines_.resize(number - 1);
    }
    // Blanks at the end are dropped and do not count towards the width; those after the bar are
    // kept.
    lines_.push_back(dosText(place, trimRight(line.substr(mark + 1))));
}

int Statement::longestLine() const {
    std::size_t longest = 0;
    for (const std::string& line : lines_)
        longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

// A count of 0 refuses any text line, which is how callers bar text from a statement.
void Statement::limitLines(int count, int width) const {
    if (std::ssize(lines_) > count)
        reject(std::to_string(lines_.size()) + " text lines, but room for " + std::to_string(count));
    for (const std::string& line : lines_)
        if (std::ssize(line) > width)
            reject("'" + fromDos(line) + "' has " + std::to_string(line.size()) + " characters, but room for " +
                   std::to_string(width));
}

std::vector<Statement> parseStatements(const Source& source) {
    std::vector<Statement> statements;
    int number = 0;
    for (const std::string& line : splitLines(source.text)) {
        // Counts skipped lines as well, so the place agrees with the line in the source.
        const std::string place = source.name + ':' + std::to_string(++number);
        if (isBlank(line) || trim(line).starts_with('#'))
            continue;
        if (!isTextLine(line))
            statements.emplace_back(place, line);
        else if (statements.empty())
            rejectAt(place, "a text line before the first statement");
        else
            statements.back().addLine(place, line);
    }
    return statements;
}

} // namespace vx
