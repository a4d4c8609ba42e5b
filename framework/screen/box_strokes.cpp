// Which of kitbase's strokes make up each box character.
#include "framework/screen/box_strokes.h"

#include "framework/screen/drawing.h"
#include "suite/services/strokes.h"

#include <algorithm>

namespace vx {
namespace {

// Pairs box character codes with the stroke functions that draw them, and draws a character by
// running its strokes. `ciarka` looks the code up, takes the pixel corner of the cell and lets
// each stroke work out its end points from it. `isBoxCharacter` only compares with the two ends of
// the same table.
struct BoxCharacter {
    unsigned char code;
    // Unused places stay null and must come last, because drawing stops at the first null.
    std::array<KitStroke*, 4> strokes;
};

// The lowest code must stay first and the highest last, since `isBoxCharacter` reads its limits
// there.
constexpr BoxCharacter boxCharacters[] = {
    {179, {N179_1}},
    {180, {N179_1, N180_1}},
    {182, {N186_1, N186_2, N182_1}},
    {186, {N186_1, N186_2}},
    {187, {N187_1, N187_3, N187_2, N187_4}},
    {188, {N188_1, N188_3, N188_2, N188_4}},
    {191, {N191_1, N191_2}},
    {192, {N192_1, N192_2}},
    {193, {N196_1, N193_1}},
    {194, {N196_1, N194_1}},
    {195, {N179_1, N195_1}},
    {196, {N196_1}},
    {197, {N179_1, N197_1}},
    {199, {N186_1, N186_2, N199_1}},
    {200, {N200_1, N200_3, N200_2, N200_4}},
    {201, {N201_1, N201_3, N201_2, N201_4}},
    {205, {N205_1, N205_2}},
    {207, {N205_1, N205_2, N207_1}},
    {209, {N205_1, N205_2, N209_1}},
    {216, {N205_1, N205_2, N207_1, N216_1}},
    {217, {N191_1, N192_2}},
    {218, {N192_1, N191_2}},
};

} // namespace

bool isBoxCharacter(char character) {
    // Where `char` is signed, these codes would be negative and fail the comparison.
    const auto code = static_cast<unsigned char>(character);
    return code >= std::begin(boxCharacters)->code && code <= std::rbegin(boxCharacters)->code;
}

void ciarka(Screen& screen, Cell at, char character, Colour colour) {
    const auto* found = std::ranges::find(boxCharacters, static_cast<unsigned char>(character), &BoxCharacter::code);
    // Codes inside the range but without an entry, such as 181, end here, as do ordinary letters.
    if (found == std::end(boxCharacters))
        return;
    const window::Rect cell = screen.geometry().Lmxypi(at);
    const auto x = static_cast<std::int16_t>(cell.left);
    const auto y = static_cast<std::int16_t>(cell.top);
    for (KitStroke* stroke : found->strokes) {
        if (!stroke)
            break;
        std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        stroke(&x1, &y1, &x2, &y2, &screen.geometry().resolutionClass, &x, &y);
        Lmline(screen, {x1, y1}, {x2, y2}, colour);
    }
}

} // namespace vx
