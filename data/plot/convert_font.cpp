// Build tool: turns the readable source of the stroke font into `zgra.dat`.
#include "base/code_page.h"
#include "base/format.h"
#include "base/records.h"
#include "base/text.h"
#include "data/support/build_files.h"
#include "framework/plot/stroke_font.h"

#include <map>
#include <utility>

namespace {

using namespace vx;
using Glyph = std::vector<GlyphStroke>;

/// Dimension chains centre their numbers by counting characters, so all are equally wide.
constexpr GlyphStroke advance{false, 60, 0};

// The strokes and the base character are kept apart until the whole source is read, so a line may
// name a base that is defined further down.
struct Definition {
    Glyph strokes;
    std::optional<char> base; ///< the character whose glyph is added
};

Definition parseDefinition(std::string_view text) {
    Definition definition;
    // Pen state: `exchange` hands out the old value and lowers the pen. The points (0,0) (10,0) |
    // (5,5) thus give a move, a drawn line and another move.
    bool draw = false;
    // The test for `+` precedes the one for a point, so `+5` names the base character 5 and is not
    // read as a number.
    for (const std::string_view word : words(text)) {
        if (word == "|")
            draw = false;
        else if (word.size() == 2 && word.front() == '+')
            definition.base = word.back();
        else if (const auto point = readFree(word, 2))
            definition.strokes.push_back(
                {std::exchange(draw, true), static_cast<int>((*point)[0]), static_cast<int>((*point)[1])});
        else
            throw DataError("\"" + fromDos(word) + "\" ist kein Punkt.");
    }
    return definition;
}

StrokeFont parseSource(std::string_view source) {
    // The blank is defined beforehand and gets the advance alone. A non-blank line that begins
    // with a blank is therefore refused as a duplicate.
    std::map<char, Definition> definitions{{' ', {}}};
    for (const std::string& line : splitLines(source)) {
        if (isBlank(line) || line.starts_with("//"))
            continue;
        // In DOS text a character is one byte, so `front` takes an umlaut whole, which it could
        // not do in UTF-8.
        const std::string dos = toDos(line);
        if (!fitsDos(line) || !definitions.emplace(dos.front(), parseDefinition(dos.substr(1))).second)
            throw DataError("Unbekanntes oder doppeltes Zeichen: " + line);
    }

    StrokeFont font;
    for (const auto& [character, definition] : definitions) {
        // The cast keeps character codes above 127 from becoming negative indices where `char` is
        // signed.
        Glyph& glyph = font.glyphs[static_cast<unsigned char>(character)] = definition.strokes;
        if (definition.base) {
            // Looked up among the definitions, not in `font`, whose finished glyphs already end
            // with the advance. One level only: a base with its own base would contribute
            // incomplete strokes.
            const auto base = definitions.find(*definition.base);
            if (base == definitions.end() || base->second.base)
                throw DataError("Das Grundzeichen von " + fromDos({&character, 1}) + " fehlt oder hat selbst eines.");
            // A definition's first point is a move, so no line joins the character's own strokes
            // to those of its base.
            glyph.insert(glyph.end(), base->second.strokes.begin(), base->second.strokes.end());
        }
        glyph.push_back(advance);
    }
    return font;
}

} // namespace

int main(int argc, char** argv) {
    return runConverter(argc, argv, [](const std::string& source) { return writeStrokeFont(parseSource(source)); });
}
