// Turns the records of a drawing into lines and labels.
#include "framework/plot/tracer.h"

#include "base/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vx {

namespace {

// Keeps the state of a pen while the records of a picture go by in order. `begin` resets that
// state, and `put` either changes it or hands a line or label, with the state as it stands, to the
// virtual draw methods of the derived class. Arcs are broken into absolute steps, so they take the
// same path as plain lines and leave the pen at their end. `play` resets and then puts a whole
// metafile. The pen width, dash pattern and clipping functions work without this state.
constexpr double defaultArcStepDegrees = 10;
/// A full circle in half degrees: finer chords show nothing more, and a damaged file must not ask for millions.
constexpr double mostChords = 720;

/// Entry `number` (from 1) of `table`, or the first for any other number.
template <typename Value, std::size_t Size>
Value entryOrFirst(const std::array<Value, Size>& table, int number) {
    return number >= 1 && number <= std::ssize(table) ? table[number - 1] : table.front();
}

bool isFinite(PlotPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

double penMillimetres(int pen) {
    return entryOrFirst(std::array{0.18, 0.25, 0.35, 0.5, 0.7, 1.0}, pen);
}

std::uint16_t dashMask(int lineType) {
    return entryOrFirst(std::array<std::uint16_t, 5>{0xFFFF, 0xCCCC, 0xFFF0, 0xFF00, 0xC7F8}, lineType);
}

std::optional<PlotLine> clipLine(const PlotLine& line, const PlotBox& box) {
    const PlotPoint run = line.to - line.from;
    // Checking `run` catches a bad far end and also two finite ends so far apart that their
    // difference overflows. NaN would otherwise slip through the comparisons below.
    if (!isFinite(line.from) || !isFinite(run))
        return std::nullopt;

    // The visible stretch of the line, as fractions of its length.
    double enter = 0;
    double leave = 1;
    // Narrows the stretch by one axis. From x = -5 to 15 with a box from 0 to 10, the run is 20
    // and the fractions become 0.25 and 0.75. The result is false once nothing is left; a line
    // that just touches the box still counts.
    const auto keepBetween = [&](double start, double change, double low, double high) {
        // A line parallel to the other axis cannot be divided by its change. A dot passes here for
        // both axes, so it is kept only inside the box.
        if (change == 0)
            return start >= low && start <= high;
        // Sorted because a line that runs towards smaller values meets the high edge first.
        const auto [first, second] = std::minmax({(low - start) / change, (high - start) / change});
        enter = std::max(enter, first);
        leave = std::min(leave, second);
        return enter <= leave;
    };
    if (!keepBetween(line.from.x, run.x, box.x1, box.x2) || !keepBetween(line.from.y, run.y, box.y1, box.y2))
        return std::nullopt;

    // Rounding may leave the ends of a very long line outside.
    const auto at = [&](double fraction) {
        const PlotPoint point = line.from + run * fraction;
        return PlotPoint{std::min(std::max(point.x, box.x1), box.x2), std::min(std::max(point.y, box.y1), box.y2)};
    };
    return PlotLine{at(enter), at(leave), line.style};
}

void Tracer::begin() {
    position_ = {};
    shift_ = {};
    style_ = {};
    characters_ = {};
    scaledTexts_ = true;
}

// Records that only set state draw nothing. An origin shift replaces the former one instead of
// adding to it, and a record of a kind not listed here is ignored.
void Tracer::put(const PlotRecord& record) {
    if (const auto* step = std::get_if<plot::Step>(&record))
        follow(*step);
    else if (const auto* arc = std::get_if<plot::Arc>(&record))
        follow(*arc);
    else if (const auto* text = std::get_if<plot::Text>(&record))
        drawLabel({text->text, position_, characters_.width * unitsPerCharacterSize,
                   characters_.height * unitsPerCharacterSize, characters_.angle, scaledTexts_, style_});
    else if (const auto* shift = std::get_if<plot::OriginShift>(&record))
        shift_ = shift->by;
    else if (const auto* size = std::get_if<plot::CharacterSize>(&record))
        characters_ = *size;
    else if (const auto* mode = std::get_if<plot::SizeMode>(&record))
        scaledTexts_ = mode->flag != 0;
    else if (const auto* pen = std::get_if<plot::Pen>(&record))
        style_.pen = pen->number;
    else if (const auto* lineType = std::get_if<plot::LineType>(&record))
        style_.lineType = lineType->number;
    else if (const auto* colour = std::get_if<plot::Colour>(&record))
        style_.colour = colour->number;
}

void Tracer::play(const Metafile& metafile) {
    begin();
    for (const PlotRecord& record : metafile.records)
        put(record);
}

void Tracer::follow(const plot::Step& step) {
    // The position already contains the shift, so a relative step must not add it again. With a
    // shift of (10, 0), an absolute (5, 5) goes to (15, 5), and a relative (1, 0) from there to
    // (16, 5).
    const PlotPoint target = step.point + (step.relative ? position_ : shift_);
    if (step.trace != plot::Trace::Move)
        drawLine({step.trace == plot::Trace::Dot ? target : position_, target, style_});
    position_ = target;
}

// The start and sweep are in radians, the step and rotation in degrees. A quarter circle without a
// step of its own gives 9 chords: one move to the start, then nine draws.
void Tracer::follow(const plot::Arc& arc) {
    const double step = arc.stepDegrees > 0 ? arc.stepDegrees : defaultArcStepDegrees;
    const double wanted = std::round(toDegrees(std::abs(arc.sweep)) / step);
    // The limit is applied before the cast, since converting a double too large for an int is
    // undefined. NaN fails the comparison and gives one chord.
    const int chords = wanted >= 1 ? static_cast<int>(std::min(wanted, mostChords)) : 1;
    for (int chord = 0; chord <= chords; ++chord) {
        // Computed afresh from the chord's number, so rounding errors do not build up towards the
        // end of the arc.
        const double angle = arc.start + chord * arc.sweep / chords;
        const PlotPoint onEllipse{arc.radiusX * std::cos(angle), arc.radiusY * std::sin(angle)};
        follow(plot::Step{chord == 0 ? plot::Trace::Move : plot::Trace::Draw, false,
                          arc.centre + rotated(onEllipse, toRadians(arc.rotationDegrees))});
    }
}

} // namespace vx
