// Blank-separated numbers in a line of fixed length.
//
// Words count from 1. Only a word that a blank follows counts, so pass the line padded to its full length.
#pragma once

#include <string>
#include <string_view>

namespace vx {

/// Word `number` as an integer; 0 when there is no such word. Throws `DataError` when it is no integer.
int Idp13_int(std::string_view line, int number);

/// Word `number` as a real; 0 when there is no such word. First turns every control character of `line` into a blank,
/// so that it separates words too. Throws `DataError` when the word is no number.
float Idp13_real(std::string& line, int number);

/// Replaces word `number`, if there is one, by `value`. The rest of the line moves up; the line keeps its length.
void Idp13_replaceInt(std::string& line, int number, int value);

} // namespace vx
