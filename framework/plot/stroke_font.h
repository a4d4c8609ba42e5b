// The stroke font `zgra.dat`, in which the texts of drawings are written. See docs/formats/stroke_font.md.
#pragma once

#include "framework/plot/tracer.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// One step of the pen within a character, in sixtieths of the character size from its origin on the baseline.
struct GlyphStroke {
    bool draw = false;
    int x = 0; ///< -39 to 60; that of a character's last stroke is its advance
    int y = 0; ///< -29 to 70
    bool operator==(const GlyphStroke&) const = default;
};

struct StrokeFont {
    /// By DOS character code. A character without strokes is skipped.
    std::array<std::vector<GlyphStroke>, 256> glyphs;

    /// The lines that spell `label`. A backspace puts the next character over the last one.
    /// `place` may move the origin of each character.
    std::vector<PlotLine> linesOf(const PlotLabel& label,
                                  const std::function<PlotPoint(PlotPoint)>& place = std::identity()) const;
};

/// Throws `DataError` when the file is cut short or a character points outside the stroke table.
StrokeFont parseStrokeFont(std::string_view bytes);
/// Throws `DataError` when the glyphs do not fit the grid or the stroke table.
std::string writeStrokeFont(const StrokeFont& font);

/// Reads the font file; throws `Error`, naming it, when it is missing or damaged.
StrokeFont readStrokeFont(std::string_view path = "zgra.dat");

} // namespace vx
