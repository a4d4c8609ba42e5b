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

using window::Rect;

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

void drawRaised(Screen& screen, Cell at, std::string_view text) {
    Lmknoa(screen, at, text);
}

/// A face drawn twice on a screen of one resolution class, in the letters of `typeface`: blank, and two rows lower with
/// its label, so that each pixel of the label can be told from the face under it.
struct FacePair {
    FacePair(const std::shared_ptr<window::Typeface>& typeface, int resolution, const Face& face,
             std::string_view label)
        : shell(observing(user, typeface), standardDisplay(resolution)), screen(shell),
          box(screen.geometry().Lmxypi(written, static_cast<int>(label.size()))),
          rowsApart(box.top - screen.geometry().Lmxypi(blank).top) {
        face.draw(screen, blank, std::string(label.size(), ' '));
        face.draw(screen, written, label);
    }
    static ShellSetup observing(window::ScriptedBackend& user, const std::shared_ptr<window::Typeface>& typeface) {
        user.observe(typeface, {});
        return {};
    }

    window::Colour at(int x, int y) const { return user.canvas().pixelAt({x, y}); }
    window::Colour under(int x, int y) const { return at(x, y - rowsApart); }

    static constexpr Cell blank{2, 3};
    static constexpr Cell written{4, 3};
    window::ScriptedBackend user;
    Shell shell;
    Screen screen;
    window::Rect box;
    int rowsApart;
};

struct FaceLetters : testing::Test {
    const test::ScopedVariable offscreen{"QT_QPA_PLATFORM", "offscreen"};
    const window::Application application{"face_letters_test"};
    const std::shared_ptr<HardTypeface> typeface = std::make_shared<HardTypeface>();
};

// Pixels of a letter that an edge line takes, or that lie on the black outline, are lost to the eye.
TEST_F(FaceLetters, KeepDescendersAndUmlautsWhole) {
    const std::u32string letters = U"gpqyjÄÖÜ";
    const std::string label = " " + toDos("gpqyjÄÖÜ") + " ";
    const Face faces[] = {
        {"raised", black, drawRaised},
        {"pressed", navy, Lmknoe},
        {"sunken", black,
         [](Screen& screen, Cell at, std::string_view text) {
             Lmtief(screen, at, static_cast<int>(text.size()), text);
         }},
    };
    for (const int resolution : {0, 1, 2, 3, 4})
        for (const Face& face : faces) {
            const FacePair pair(typeface, resolution, face, label);
            int seen = 0;
            for (int y = pair.box.top; y <= pair.box.bottom; ++y)
                for (int x = pair.box.left; x <= pair.box.right; ++x)
                    seen += pair.at(x, y) == face.ink && pair.under(x, y) != face.ink && pair.under(x, y) != black;
            const window::Size cell{pair.screen.geometry().cellWidth(), pair.screen.geometry().cellHeight()};
            EXPECT_EQ(seen, typeface->inkOf(letters, cell)) << face.name << " face, class " << resolution;
        }
}

// A raised face's text stands where a sunken box's does, at the face's corner three pixels down, but a pixel right, so
// that a first letter keeps off the light edge line; at 640 x 475 a pixel higher, so that descenders keep off the dark
// ones.
TEST_F(FaceLetters, RaisedTextStandsAsTheSunkenBoxesAPixelIn) {
    const std::string label = toDos(" Träger gpq Ö ");
    const std::map<int, window::Point> offsets{{0, {1, 0}}, {1, {1, -1}}, {2, {1, 0}}, {3, {1, 0}}, {4, {1, 0}}};
    for (const auto& [resolution, offset] : offsets) {
        window::ScriptedBackend user;
        user.observe(typeface, {});
        Shell shell({}, standardDisplay(resolution));
        Screen screen(shell);
        constexpr Cell raisedCell{4, 3};
        constexpr Cell sunkenCell{8, 3};
        Lmknoa(screen, raisedCell, label);
        Lmtief(screen, sunkenCell, static_cast<int>(label.size()), label);
        const Rect raised = screen.geometry().Lmxypi(raisedCell, static_cast<int>(label.size()));
        const Rect sunken = screen.geometry().Lmxypi(sunkenCell, static_cast<int>(label.size()));

        int differing = 0;
        int ink = 0;
        for (int y = sunken.top + 2; y <= sunken.bottom - 2; ++y)
            for (int x = sunken.left + 2; x <= sunken.right - 3; ++x) {
                const bool inSunken = user.canvas().pixelAt({x, y}) == black;
                const bool inRaised =
                    user.canvas().pixelAt({x + offset.x, y - sunken.top + raised.top + offset.y}) == black;
                ink += inSunken;
                differing += inSunken != inRaised;
            }
        EXPECT_GT(ink, 0) << "class " << resolution;
        EXPECT_EQ(differing, 0) << "class " << resolution;
    }
}

// A letter in the first cell of a raised face, such as the L of the delete button beside a table's frame, or an O,
// keeps clear of the edge lines, which would take its pixels, and its hot letter lands on its own ink.
TEST_F(FaceLetters, AFirstLetterStaysClearOfTheEdgeLines) {
    for (const std::string& label : {toDos("Lösch. "), toDos("Ogpqy "), toDos("CÄÖÜ ")})
        for (const int resolution : {0, 1, 2, 3, 4}) {
            FacePair pair(typeface, resolution, {"raised", black, drawRaised}, label);
            int seen = 0;
            for (int y = pair.box.top; y <= pair.box.bottom; ++y)
                for (int x = pair.box.left; x <= pair.box.right; ++x)
                    seen += pair.at(x, y) == black && pair.under(x, y) != black;
            const window::Size cell{pair.screen.geometry().cellWidth(), pair.screen.geometry().cellHeight()};
            std::u32string letters = decodeUtf8(fromDos(label));
            std::erase(letters, U' ');
            EXPECT_EQ(seen, typeface->inkOf(letters, cell)) << fromDos(label) << ", class " << resolution;
        }

    const std::string label = toDos("Lösch.");
    for (const int resolution : {0, 1, 2, 3, 4}) {
        FacePair pair(typeface, resolution, {"raised", black, drawRaised}, label);
        const Cell hotCell{FacePair::written.row, FacePair::written.column + 2};
        Lmkns1(pair.screen, hotCell, label.substr(2, 1), false);
        const window::Rect hot = pair.screen.geometry().Lmxypi(hotCell, 1);
        int leftBlack = 0;
        for (int y = hot.top + 1; y < hot.bottom; ++y) // between the outline's two lines
            for (int x = hot.left; x <= hot.right; ++x)
                leftBlack += pair.at(x, y) == black;
        EXPECT_EQ(leftBlack, 0) << "class " << resolution;
    }
}

// The bevel is drawn over the text, so that a letter that reaches an edge line, such as a W, which has ink in the
// first column of its cell, leaves the line whole. At 640 x 350 the text comes last instead.
TEST_F(FaceLetters, TheBevelComesAfterTheTextAboveTheSmallestClass) {
    const std::string label = "WWW";
    for (const int resolution : {0, 1, 2, 3, 4}) {
        FacePair pair(typeface, resolution, {"raised", black, drawRaised}, label);
        int lineCovered = 0;
        for (int y = pair.box.top + 2; y <= pair.box.bottom - 3; ++y)
            lineCovered += pair.at(pair.box.left + 1, y) != pair.under(pair.box.left + 1, y);
        if (resolution == 0)
            EXPECT_GT(lineCovered, 0);
        else
            EXPECT_EQ(lineCovered, 0) << "class " << resolution;
    }
}

} // namespace
} // namespace vx
