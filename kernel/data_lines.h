// The reader of all computation texts: lines that begin with a number carry values, every other line is a comment.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kernel/calc_error.h"

namespace vx::kernel {

/// A longer line counts as several, in computation texts and in message catalogues alike.
constexpr std::size_t maxLineLength = 159;

/// Takes the next line with its line feed off `text`; empty at the end.
std::string_view takeLine(std::string_view& text);

/// Whether the first thing on the line is a digit, after an optional '-' and an optional '.'.
bool isDataLine(std::string_view line);

/// Takes a number, after any blanks, off `text`; false if there is none, it does not fit or it is not finite.
/// A 16-bit integer is octal after a leading 0 and hexadecimal after 0x; an unsigned one takes -1 as 65535.
bool scanValue(std::string_view& text, double& value);
bool scanValue(std::string_view& text, std::int16_t& value);
bool scanValue(std::string_view& text, std::uint16_t& value);
/// An `int` is always decimal.
bool scanValue(std::string_view& text, int& value);

/// Scans the values from left to right and ignores the rest of the line; false if it yields too few.
template <class... Values>
bool scanValues([[maybe_unused]] std::string_view line, Values&... values) {
    return (scanValue(line, values) && ...);
}

/// Hands out the data lines of a text, one by one.
class DataLineReader {
public:
    /// Reads `text`. Failures carry `catalogue` as their first code.
    DataLineReader(std::string text, int catalogue) : text_(std::move(text)), catalogue_(catalogue) {}
    /// Reads from the caller's open `stream`, and never beyond the line it hands out.
    DataLineReader(std::FILE* stream, int catalogue) : stream_(stream), catalogue_(catalogue) {}

    /// The next data line, valid until the next call; nothing at the end of the text.
    std::optional<std::string_view> nextDataLine();

    /// Scans the next data line into `values`. Throws `CalcError` 0/2/4 at the end, 0/3/4 if it yields too few.
    template <class... Values>
    void read(Values&... values) {
        const auto line = nextDataLine();
        if (!line) {
            throw CalcError(catalogue_, 0, textEnds, 4);
        }
        if (!scanValues(*line, values...)) {
            throw CalcError(catalogue_, 0, tooFewValues, 4);
        }
    }

    /// How many data lines were handed out so far.
    int lineCount() const { return lineCount_; }

    /// Names another catalogue for the failures from here on, when another parser takes over.
    void setCatalogue(int catalogue) { catalogue_ = catalogue; }

private:
    static constexpr int textEnds = 2;
    static constexpr int tooFewValues = 3;

    std::string_view nextLine();

    std::string text_; // the whole text, or the stream's current line
    std::size_t position_ = 0;
    std::FILE* stream_ = nullptr;
    int catalogue_;
    int lineCount_ = 0;
};

} // namespace vx::kernel
