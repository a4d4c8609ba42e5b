// Blank-separated numbers in a line of fixed length.
#include "framework/files/text_words.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"

#include <algorithm>
#include <optional>

namespace vx {

namespace {

/// Word `number` as a view into `line`.
std::optional<std::string_view> findWord(std::string_view line, int number) {
    // `end` stays on the blank after the last word found, so each round skips the blanks from
    // there and runs to the next one. A number below 1 never enters the loop and finds nothing.
    std::size_t end = 0;
    for (int count = 1; count <= number; ++count) {
        const std::size_t start = line.find_first_not_of(' ', end);
        // Once no word is left, `start` is npos, and a search from npos gives npos too. The check
        // below therefore ends both that case and a last word without a blank behind it.
        end = line.find(' ', start);
        if (end == std::string_view::npos)
            break;
        if (count == number)
            return line.substr(start, end - start);
    }
    return std::nullopt;
}

template <typename Number>
Number require(std::optional<Number> number, std::string_view word, const char* expected) {
    if (!number)
        throw DataError("\"" + fromDos(word) + "\" ist keine " + expected + ".");
    return *number;
}

} // namespace

int Idp13_int(std::string_view line, int number) {
    const auto word = findWord(line, number);
    return word ? require(parseInteger(*word), *word, "ganze Zahl") : 0;
}

float Idp13_real(std::string& line, int number) {
    // The parameter is unsigned so that DOS letters from 128 up don't count as negative and turn
    // into blanks.
    std::ranges::replace_if(
        line, [](unsigned char character) { return character < ' '; }, ' ');
    const auto word = findWord(line, number);
    return word ? static_cast<float>(require(parseReal(*word), *word, "Zahl")) : 0;
}

void Idp13_replaceInt(std::string& line, int number, int value) {
    const auto word = findWord(line, number);
    if (!word)
        return;
    const std::size_t length = line.size();
    // `word` points into `line`, so its offset must be taken before the text moves.
    line.replace(word->data() - line.data(), word->size(), std::to_string(value));
    line.resize(length, ' ');
}

} // namespace vx
