// Any bytes as the stroke font: they are refused, or spell a text.
#include "framework/plot/stroke_font.h"
#include "tests/support/fuzz.h"

void fuzz(std::string_view input) {
    vx::parseStrokeFont(input).linesOf({std::string(input.substr(0, 40)), {}, 1, 1});
}
