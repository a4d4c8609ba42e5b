// The letters on the faces of buttons and list entries, in the typeface of the real window.
#include "base/code_page.h"
#include "framework/screen/frames.h"
#include "platform/qt/application.h"
#include "platform/qt/qt_typeface.h"
#include "platform/window/scripted.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace vx {
namespace {

constexpr window::Colour black{0x000000};
constexpr window::Colour navy{0x000080};

/// The letters of the real window with every pixel that is half covered or more at full strength, and the others
/// blank, so that each pixel of ink can be told on the screen.
class HardTypeface : public window::Typeface {
public:
    const window::Coverage& glyph(char32_t character, window::Size cell) override {
        const auto [entry, isNew] = glyphs_.try_emplace({character, cell.width, cell.height});
        if (isNew) {
            entry->second = real_->glyph(character, cell);
            for (std::uint8_t& ink : entry->second.ink)
                ink = ink >= 128 ? 255 : 0;
        }
        return entry->second;
    }
    window::Coverage label(std::string_view text, int height, double radians) override {
        return real_->label(text, height, radians);
    }

    int inkOf(std::u32string_view letters, window::Size cell) {
        int count = 0;
        for (const char32_t letter : letters)
            count += static_cast<int>(std::ranges::count(glyph(letter, cell).ink, 255));
        return count;
    }

private:
    std::shared_ptr<window::Typeface> real_ = window::makeQtTypeface();
    std::map<std::tuple<char32_t, int, int>, window::Coverage> glyphs_;
};

struct Face {
    const char* name;
    window::Colour ink;
    void (*draw)(Screen&, Cell, std::string_view);
};

// Pixels of a letter that an edge line takes, or that lie on the black outline, are lost to the eye.
TEST(FaceLetters, KeepDescendersAndUmlautsWhole) {
    const test::ScopedVariable offscreen{"QT_QPA_PLATFORM", "offscreen"};
    const window::Application application{"face_letters_test"};
    const auto typeface = std::make_shared<HardTypeface>();
    const std::u32string letters = U"gpqyjÄÖÜ";
    const std::string label = " " + toDos("gpqyjÄÖÜ") + " ";
    const Face faces[] = {
        {"raised", black, [](Screen& screen, Cell at, std::string_view text) { Lmknoa(screen, at, text); }},
        {"pressed", navy, Lmknoe},
        {"sunken", black,
         [](Screen& screen, Cell at, std::string_view text) {
             Lmtief(screen, at, static_cast<int>(text.size()), text);
         }},
    };
    for (const int resolution : {0, 1, 2, 3, 4})
        for (const Face& face : faces) {
            window::ScriptedBackend user;
            user.observe(typeface, {});
            Shell shell({}, standardDisplay(resolution));
            Screen screen(shell);
            const Cell blank{2, 3};
            const Cell written{4, 3};
            face.draw(screen, blank, std::string(label.size(), ' '));
            face.draw(screen, written, label);

            const window::Rect box = screen.geometry().Lmxypi(written, static_cast<int>(label.size()));
            const int rowsApart = box.top - screen.geometry().Lmxypi(blank).top;
            int seen = 0;
            for (int y = box.top; y <= box.bottom; ++y)
                for (int x = box.left; x <= box.right; ++x) {
                    const window::Colour under = user.canvas().pixelAt({x, y - rowsApart});
                    seen += user.canvas().pixelAt({x, y}) == face.ink && under != face.ink && under != black;
                }
            const window::Size cell{screen.geometry().cellWidth(), screen.geometry().cellHeight()};
            EXPECT_EQ(seen, typeface->inkOf(letters, cell)) << face.name << " face, class " << resolution;
        }
}

} // namespace
} // namespace vx
