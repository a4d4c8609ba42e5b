// What mask and help sources have in common: statements with settings, each followed by its text lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// A UTF-8 source file.
struct Source {
    std::string name;
    std::string text;
};

/// One statement. Its readers take the arguments they know; `finish` rejects what is left.
class Statement {
public:
    /// `place` is "file:line". Throws `DataError` when a quotation is not closed.
    Statement(std::string place, std::string_view line);

    const std::string& keyword() const { return keyword_; }
    const std::string& place() const { return place_; }
    /// Throws a `DataError` that names the statement's place.
    [[noreturn]] void reject(const std::string& reason) const;

    bool hasArguments() const { return !arguments_.empty(); }
    /// The next argument; `what` names it when it is missing.
    std::string takeWord(std::string_view what);
    /// The next argument, which is in quotation marks, as DOS text.
    std::string takeQuoted();
    bool takeFlag(std::string_view name);
    /// The value of `name=value`.
    std::optional<std::string> takeSetting(std::string_view name);
    std::optional<int> takeInteger(std::string_view name);
    int integer(std::string_view word) const;
    void finish() const;

    /// Adds a line `|text`, or `number|text`.
    void addLine(const std::string& place, std::string_view line);
    /// The text lines in the DOS code page, without trailing blanks.
    const std::vector<std::string>& lines() const { return lines_; }
    int longestLine() const;
    /// Rejects more than `count` lines, and lines longer than `width`.
    void limitLines(int count, int width) const;

private:
    std::string place_;
    std::string keyword_;
    std::vector<std::string> arguments_;
    std::vector<std::string> lines_;
};

/// The statements of a source, without its comments. Throws `DataError`.
std::vector<Statement> parseStatements(const Source& source);

} // namespace vx
