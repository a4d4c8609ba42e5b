// The letters of the real window, in the cells of every resolution class.
#include "platform/qt/application.h"
#include "platform/qt/qt_typeface.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

namespace vx::window {
namespace {

// Half covered: what the eye takes for ink.
constexpr int inkThreshold = 128;

/// How many separate marks the topmost band of ink of `glyph` makes: two for the dots of an umlaut, one for a bar.
int topMarks(const Coverage& glyph) {
    const int width = glyph.area.right - glyph.area.left + 1;
    const int height = static_cast<int>(glyph.ink.size()) / width;
    std::vector<bool> inked(width);
    bool inBand = false;
    for (int y = 0; y < height; ++y) {
        bool rowInked = false;
        for (int x = 0; x < width; ++x)
            if (glyph.ink[y * width + x] >= inkThreshold)
                rowInked = inked[x] = true;
        if (inBand && !rowInked)
            break;
        inBand = inBand || rowInked;
    }
    int marks = 0;
    for (int x = 0; x < width; ++x)
        marks += inked[x] && (x == 0 || !inked[x - 1]);
    return marks;
}

TEST(QtTypeface, UmlautsKeepTheirDotsApartInEveryClass) {
    const test::ScopedVariable offscreen{"QT_QPA_PLATFORM", "offscreen"};
    const Application application{"typeface_test"};
    const auto typeface = makeQtTypeface();
    // 80 x 25 cells on 640 x 350, 640 x 475, 800 x 600, 960 x 750 and 1280 x 1000 pixels.
    for (const Size cell : {Size{8, 14}, {8, 19}, {10, 24}, {12, 30}, {16, 40}})
        for (const char32_t letter : {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü'})
            EXPECT_EQ(topMarks(typeface->glyph(letter, cell)), 2)
                << cell.width << " x " << cell.height << ", U+" << std::hex << static_cast<int>(letter);
}

} // namespace
} // namespace vx::window
