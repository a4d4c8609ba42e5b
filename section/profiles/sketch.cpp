// Profile drawings, their dimensions and the list of values beside them.
#include "section/profiles/sketch.h"

#include "base/format.h"
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "section/draw/picture.h"

#include <cmath>

namespace vx {
namespace {

using Labels = std::vector<SketchLabel>;

/// Chords of under 6 degrees for a quarter circle: round even where a tube fills the page.
constexpr int stepsPerArc = 16;

/// A toe radius up to this is too small to be labelled.
constexpr double leastRadius = 1e-4;

// `Masli1` compares directions with this constant by `==`, so upright labels must pass it itself
// and not a computed angle.
constexpr double upright = 90;

// Adds what depends on the shape. A start is the left or lower end of the measured length, counted
// from the lower left corner of the profile. Kinds without a case add nothing.
void addShapeLengths(Labels& labels, const ProfileDims& d) {
    const auto add = [&](const Labels& more) { labels.insert(labels.end(), more.begin(), more.end()); };
    switch (d.kind) {
    case ShapeKind::I:
        // The web is centred on `ys`, so its left face lies half a thickness before it: `ys` = 0.1
        // and s = 0.01 start the label at 0.095.
        return add({{"s", d.s, {d.ys - d.s / 2, d.zs}, {0, 5}}});
    case ShapeKind::Channel:
        // b1 is measured from the flange tip, so it starts at b - r3 and ends at b.
        return add({{"s", d.s, {0, d.zs}, {0, 5}}, {"b1", d.r3, {d.b - d.r3, d.h}, {0, 5}}});
    case ShapeKind::Angle:
        return add({{"s", d.s, {0, d.h / 2}, {0, 5}}, {"t", d.t, {d.b, 0}, {8, 0}, upright}});
    case ShapeKind::RoundTube:
    case ShapeKind::RectangularTube:
        return add({{"s", d.s, {0, d.h / 2}}, {"t", d.t, {d.b / 2, d.h - d.t}, {}, upright}});
    case ShapeKind::T:
        if (d.webSlope > 0)
            add({{"h/2", d.h / 2, {0, 0}, {-5, 0}, upright}});
        return add({{"s", d.s, {(d.b - d.s) / 2, d.h / 2}}});
    case ShapeKind::Z:
        return add({{"s", d.s, {d.b - d.s, d.h / 2}, {0, 5}}});
    default:
        return;
    }
}

} // namespace

void Pr_x_typ_draw(Plotter& plotter, const ProfileDims& dims, const Placement& placement) {
    for (const Contour& contour : profileContours(dims)) {
        // Arcs are flattened before the points are placed, so a turned profile has the same number
        // of chords as an unturned one.
        Outline points = flatten(contour, stepsPerArc);
        std::ranges::transform(points, points.begin(), placement);
        drawPolyline(plotter, thinPen, points);
    }
}

Placement sketchPlacement(const ProfileDims& dims) {
    // The contour has its origin at the centroid, and section z points down, hence the minus sign
    // for a shift upwards.
    return {{dims.ys, -dims.centroidHeight}};
}

Labels lengthLabels(const ProfileDims& d) {
    using enum ShapeKind;
    // For a T, `zs` counts from the flange's outer face at the top: h = 0.1 and `zs` = 0.03 start
    // the line at 0.07 and end it at 0.1. The line for b starts at width - b, so it ends at the
    // right edge even where a Z is wider than one flange.
    Labels labels{{"ys", d.ys, {0, d.h}, {0, 5}},
                  {"zs", d.zs, {0, d.kind == T ? d.h - d.zs : 0}, {-5, 0}, upright},
                  {"b", d.b, {d.width - d.b, 0}, {0, -8}},
                  {"h", d.h, {d.width, 0}, {12, 0}, upright}};
    // Angles and tubes get their t from `addShapeLengths`, at a place that suits them; without
    // this test they would show it twice.
    if (d.kind != Angle && d.kind != RoundTube && d.kind != RectangularTube)
        labels.push_back({"t", d.t, {d.b, d.h - d.t}, {8, 0}, upright});
    if ((d.kind == I || d.kind == T) && d.flangeSlope > 0)
        labels.push_back({"b/4", d.b / 4, {3 * d.b / 4, d.h}, {0, 5}});
    addShapeLengths(labels, d);
    return labels;
}

Labels radiusLabels(const ProfileDims& dims) {
    struct Fillet {
        ShapeKind kind;
        std::string_view text;
        std::size_t corner; ///< of the contour
    };
    using enum ShapeKind;
    // The corner numbers are positions in the contour that `profileContours` builds, so a change
    // to the order of its corners must be matched here. Tubes have no entry and therefore get no
    // radius labels.
    static constexpr Fillet fillets[] = {{I, "r1", 2},     {I, "r2", 10},    {Channel, "r1", 4}, {Channel, "r2", 6},
                                         {Angle, "r1", 4}, {Angle, "r2", 3}, {T, "r1", 2},       {T, "r2", 6},
                                         {T, "r3", 4},     {Z, "r1", 2},     {Z, "r2", 5}};
    Labels labels;
    for (const Fillet& fillet : fillets) {
        // This test comes before the contour is built, so `front()` is called just for kinds that
        // the table names.
        if (fillet.kind != dims.kind)
            continue;
        const CornerArc arc = cornerArc(profileContours(dims).front(), fillet.corner);
        // The vector from the centre to the middle of the arc gives the label its direction. It is
        // turned into picture coordinates first, because the angle is taken there.
        const PlotPoint towardsArc = picturePoint(arc.at(0.5) - arc.centre);
        if (arc.radius > leastRadius)
            labels.push_back({fillet.text,
                              arc.radius,
                              picturePoint(sketchPlacement(dims)(arc.centre)),
                              {},
                              toDegrees(std::atan2(towardsArc.y, towardsArc.x)),
                              fillet.text == "r1"});
    }
    return labels;
}

void Masli1(Plotter& plotter, const SketchLabel& label) {
    constexpr double textSize = 1.5;
    constexpr double characterWidth = 2.54 * textSize;
    // The scale of x serves upright and slanting lengths as well, so the picture must have one
    // scale for both directions.
    const double length = label.length * plotter.scale().x;
    const PlotPoint anchor = plotter.Mwtran(label.start.x, label.start.y);
    // The shift is added after the conversion to plot units, so a label keeps its distance from
    // the profile at every scale.
    const PlotPoint start{anchor.x + label.shift.x, anchor.y + label.shift.y};
    plotter.Mmasli(
        {.lengths = {&length, 1}, .start = start, .angle = toRadians(label.direction), .withNumbers = false});

    // A dimension too short for its text, such as the wall of a large tube, puts the text off its start, so that
    // no line of the profile runs through it.
    constexpr double margin = 2;
    // A character takes 3.81 plot units, so "b1" is 7.62 wide. A horizontal dimension "s" needs at
    // least 5.81 units to carry its text.
    const double textWidth = characterWidth * static_cast<double>(label.text.size());
    // Half the diagonal of the text box plus the margin keeps the box clear of the start at any
    // angle. For "r1" this is 8.52 / 2 + 2 = 6.26 units from the start to the middle of the text;
    // taking off half the width and height then gives its lower left corner.
    if (label.textBehind) {
        const double back = toRadians(label.direction) + pi;
        const double reach = margin + std::hypot(textWidth, characterWidth) / 2;
        plotter.Mmove(start.x + reach * std::cos(back) - textWidth / 2,
                      start.y + reach * std::sin(back) - characterWidth / 2);
    } else if (label.direction == 0 && length < textWidth + margin)
        plotter.Mmove(start.x - textWidth - margin, start.y + margin);
    else if (label.direction == 0)
        plotter.Mmove(start.x + (length - textWidth) / 2, start.y + 2);
    else if (label.direction == upright && length < characterWidth + margin)
        plotter.Mmove(start.x - textWidth / 2, start.y - characterWidth - margin);
    else
        plotter.Mmove(start.x - textWidth - 2, start.y + (length - characterWidth) / 2);
    plotter.Mcsize(textSize, textSize, 0);
    plotter.Mcplot(label.text);
}

// Solves tan 2a = 2 Iyz / (Iz - Iy). The arc tangent stays within 90 degrees, so the result lies
// between -45 and 45: Iyz = 1 and a difference of 2 give 22.5. The test for equal moments also
// keeps the division away from zero.
double principalAxisAngle(const ProfileValues& values) {
    const double difference = double{values.momentZ} - values.momentY;
    return std::abs(difference) < ProfileValues::notGiven
               ? 45
               : toDegrees(std::atan(2 * values.productMoment / difference) / 2);
}

// Needs the mask with the formats to be the current one, since each line is formatted by a line of
// `console.mask()`.
void showProfileValues(Console& console, const ChosenProfile& profile) {
    constexpr int productMoment = 10, channelWidth = 19, firstSlope = 20, lastSlope = 21;
    const auto show = [&](int row, int formatNumber, const FormatValue& value) {
        Lmprin(console, {row, 7}, 26, formatLine(console.mask().format(formatNumber), {value}), panelInk,
               TextSetting::Inset);
    };
    show(4, 1, profile.name);
    // The row moves on only when a value is shown, so the list closes up and has no gaps for
    // values not given.
    int row = 8;
    for (int number = productMoment; number <= lastSlope; ++number) {
        const double value = profile.values.at(number);
        if (std::abs(value) < ProfileValues::notGiven)
            continue;
        const int line = number == channelWidth && profile.kind() == ShapeKind::Channel ? 14 : number - 8;
        // V10 itself is not shown: it only decides whether the angle of the axes appears. Lengths
        // go from metres to millimetres. Slopes lose their decimals, 14.9 becoming 14, and are
        // clamped first because converting a float beyond the range of `int` is undefined.
        if (number == productMoment)
            show(row++, line, principalAxisAngle(profile.values));
        else if (number < firstSlope)
            show(row++, line, value * 1000);
        else
            show(row++, line, static_cast<int>(std::clamp(value, -1e9, 1e9)));
    }
}

// The picture is opened and scaled before anything is drawn, because `Masli1` reads the plotter's
// scale. The lower limit on width and height keeps the world from having no extent.
void drawProfileSketch(Plotter& plotter, const ProfileDims& dims) {
    plotter.Metini({.left = 35, .right = 8, .bottom = 4, .top = 3});
    // A profile that is still being entered may have no size yet.
    plotter.Mwscal({0, std::max(dims.width, contactTolerance), 0, std::max(dims.h, contactTolerance)});
    Pr_x_typ_draw(plotter, dims, sketchPlacement(dims));
    for (const SketchLabel& label : lengthLabels(dims))
        Masli1(plotter, label);
}

void Pr_help_showProfile(Console& console, const ChosenProfile& profile, std::string_view maskFile) {
    Plotter& plotter = console.plotter();
    // The mask must be read first: `showProfileValues` takes its formats from it.
    rdmsk(console, maskFile, 9);
    showProfileValues(console, profile);
    const ProfileDims dims = Pr_help_profileDims(profile);
    drawProfileSketch(plotter, dims);
    // The radii can be added here because `drawProfileSketch` leaves its picture open and scaled.
    // The axes cross at the centroid, in the same coordinates.
    for (const SketchLabel& label : radiusLabels(dims))
        Masli1(plotter, label);
    Qs_zeihl_axes(plotter, {dims.ys, dims.centroidHeight});
}

} // namespace vx
