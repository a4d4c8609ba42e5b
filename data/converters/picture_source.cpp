// Lines, arcs, arrows, dimensions and texts of help pictures.
#include "data/converters/picture_source.h"

#include "base/format.h"
#include "framework/plot/tracer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace vx {
namespace {

// Each drawing statement is looked up by keyword and run as a method of one PictureBuilder, which
// takes the arguments in the order written and appends records to the metafile. Shapes with
// straight edges all end in polyline() and labels in write(). Pen, style and colour become records
// at their place in the sequence, while the text height is kept in the builder until a label needs
// it. After each statement, leftover arguments and text lines are rejected.
constexpr double degree = std::numbers::pi / 180;
constexpr double arcStepDegrees = 5;
constexpr double defaultTextHeight = 9;
// The advance of a character, as a share of its height.
constexpr double characterAdvance = 0.6;
// Offsets from the tip in a frame whose x axis runs along the arrow: 7 back and 2 to the side. The
// second barb mirrors y.
constexpr PlotPoint arrowBarb{-7, 2};
constexpr PlotPoint dimensionTick{2.5, 2.5};
constexpr double dimensionTextGap = 4;

using Choices = std::map<std::string, int, std::less<>>;

class PictureBuilder {
public:
    PictureBuilder() {
        // The page in inches and the window in plot units have the same proportions, so a circle
        // stays round. Both records precede all drawing.
        put(plot::PageSize{plotPageWidth / plotUnitsPerInch, plotPageHeight / plotUnitsPerInch});
        put(plot::Window{{0, plotPageWidth, 0, plotPageHeight}});
    }

    Metafile finish() { return std::move(metafile_); }

    void line(Statement& statement) { polyline(points(statement)); }

    void polygon(Statement& statement) {
        std::vector<PlotPoint> corners = points(statement);
        // The metafile gets open lines only, so the first corner is repeated to close the shape.
        // There is one, as points() returns at least two.
        corners.push_back(corners.front());
        polyline(corners);
    }

    void rect(Statement& statement) {
        // The points are read in separate statements because each call removes the next argument;
        // as arguments of one call their order would be open.
        const PlotPoint a = point(statement);
        const PlotPoint b = point(statement);
        polyline({a, {b.x, a.y}, b, {a.x, b.y}, a});
    }

    void circle(Statement& statement) {
        const PlotPoint centre = point(statement);
        const double radius = number(statement);
        put(plot::Arc{arcStepDegrees, centre, radius, radius, 0, 360 * degree});
    }

    void arc(Statement& statement) {
        const PlotPoint centre = point(statement);
        const double radius = number(statement);
        const double from = number(statement);
        const double to = number(statement);
        // The arc runs from the smaller angle to the larger, whichever comes first: 270 and 30
        // give a start of 30 and a sweep of 240 degrees. An arc across zero is written with an
        // angle above 360, such as 330 and 390. The step stays in degrees, start and sweep are in
        // radians.
        put(plot::Arc{arcStepDegrees, centre, radius, radius, std::min(from, to) * degree,
                      std::abs(to - from) * degree});
    }

    void arrow(Statement& statement) {
        const PlotPoint from = point(statement);
        const PlotPoint tip = point(statement);
        const double angle = direction(from, tip);
        // The line goes on from the tip around the head and back. An arrow from 40,50 to 100,50
        // has its barbs at 93,52 and 93,48.
        polyline({from, tip, beside(tip, arrowBarb, angle), beside(tip, {arrowBarb.x, -arrowBarb.y}, angle), tip});
    }

    void dimension(Statement& statement) {
        const PlotPoint a = point(statement);
        const PlotPoint b = point(statement);
        const std::string label = statement.takeQuoted();
        const double angle = direction(a, b);
        polyline({a, b});
        // At each end a slanting stroke crosses the line at 45 degrees, whatever the direction of
        // the line.
        for (const PlotPoint end : {a, b})
            polyline({beside(end, dimensionTick, angle), beside(end, {-dimensionTick.x, -dimensionTick.y}, angle)});
        const PlotPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The label is in the DOS code page with one byte per character, so its size counts
        // characters: four of them at height 9 are 21.6 wide.
        const double width = static_cast<double>(label.size()) * characterAdvance * textHeight_;
        // A line that is at least as wide as high has its label centred above it: from 20,50 to
        // 120,50 a width of 21.6 starts at 59.2,54. A steeper line has it on the left, ending 4
        // units before the middle.
        if (std::abs(b.x - a.x) >= std::abs(b.y - a.y))
            write({middle.x - width / 2, middle.y + dimensionTextGap}, label);
        else
            write({middle.x - width - dimensionTextGap, middle.y - textHeight_ / 3}, label);
    }

    void text(Statement& statement) {
        const PlotPoint origin = point(statement);
        write(origin, statement.takeQuoted());
    }

    // Writes no record; the height takes effect with the next label.
    void size(Statement& statement) { textHeight_ = number(statement); }

    void pen(Statement& statement) {
        put(plot::Pen{choice(statement, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}})});
    }

    void style(Statement& statement) {
        put(plot::LineType{choice(statement, {{"solid", 1}, {"dotted", 2}, {"dashed", 4}, {"dash-dot", 5}})});
    }

    // The players draw colour 7 in black; the dialog's takes no 0.
    void colour(Statement& statement) {
        put(plot::Colour{choice(statement, {{"black", 7}, {"navy", 1}, {"green", 2}, {"red", 4}, {"grey", 8}})});
    }

private:
    static double numberIn(const Statement& statement, const std::string& word) {
        const std::optional<double> value = parseReal(word);
        if (!value)
            statement.reject("'" + word + "' is no number");
        return *value;
    }

    static double number(Statement& statement) { return numberIn(statement, statement.takeWord("a number")); }

    // A point is a single word, so no blank may stand beside the comma. The edges of the page are
    // allowed.
    static PlotPoint point(Statement& statement) {
        const std::string word = statement.takeWord("a point");
        const std::size_t comma = word.find(',');
        if (comma == std::string::npos)
            statement.reject("'" + word + "' is no point x,y");
        const PlotPoint at{numberIn(statement, word.substr(0, comma)), numberIn(statement, word.substr(comma + 1))};
        if (at.x < 0 || at.x > plotPageWidth || at.y < 0 || at.y > plotPageHeight)
            statement.reject(word + " lies outside the page of 240 x 180");
        return at;
    }

    static std::vector<PlotPoint> points(Statement& statement) {
        std::vector<PlotPoint> all;
        // Asks for a second point even when no argument is left, so that takeWord() reports it as
        // missing.
        while (all.size() < 2 || statement.hasArguments())
            all.push_back(point(statement));
        return all;
    }

    // The message uses the statement's keyword, as in "'7' is no pen".
    static int choice(Statement& statement, const Choices& choices) {
        const std::string word = statement.takeWord("a value");
        const auto found = choices.find(word);
        if (found == choices.end())
            statement.reject("'" + word + "' is no " + statement.keyword());
        return found->second;
    }

    static double direction(PlotPoint from, PlotPoint to) { return std::atan2(to.y - from.y, to.x - from.x); }

    /// The point `offset` away from `origin` in a frame that is turned by `angle`.
    static PlotPoint beside(PlotPoint origin, PlotPoint offset, double angle) {
        const PlotPoint turned = rotated(offset, angle);
        return {origin.x + turned.x, origin.y + turned.y};
    }

    void put(PlotRecord record) { metafile_.records.push_back(std::move(record)); }

    void polyline(const std::vector<PlotPoint>& corners) {
        // Compares addresses, not coordinates: a closed shape ends on a point equal to its first,
        // which must be drawn to and not moved to.
        for (const PlotPoint& corner : corners)
            put(plot::Step{&corner == &corners.front() ? plot::Trace::Move : plot::Trace::Draw, false, corner});
    }

    void write(PlotPoint origin, const std::string& label) {
        // An empty label leaves no records; a dimension still keeps its line and ticks.
        if (label.empty())
            return;
        const double size = textHeight_ * characterAdvance / unitsPerCharacterSize;
        // The size goes out with each label, since the height may have changed since the last one.
        // The move sets the place of the text, so it comes directly before it.
        put(plot::CharacterSize{size, size, 0});
        put(plot::Step{plot::Trace::Move, false, origin});
        put(plot::Text{label});
    }

    Metafile metafile_;
    double textHeight_ = defaultTextHeight;
};

struct Command {
    std::string_view keyword;
    void (PictureBuilder::*run)(Statement&);
};

constexpr Command commands[] = {
    {"line", &PictureBuilder::line},
    {"polygon", &PictureBuilder::polygon},
    {"rect", &PictureBuilder::rect},
    {"circle", &PictureBuilder::circle},
    {"arc", &PictureBuilder::arc},
    {"arrow", &PictureBuilder::arrow},
    {"dimension", &PictureBuilder::dimension},
    {"text", &PictureBuilder::text},
    {"size", &PictureBuilder::size},
    {"pen", &PictureBuilder::pen},
    {"style", &PictureBuilder::style},
    {"colour", &PictureBuilder::colour},
};

} // namespace

Metafile compilePicture(std::span<Statement> statements) {
    PictureBuilder builder;
    for (Statement& statement : statements) {
        const auto* command = std::ranges::find(commands, statement.keyword(), &Command::keyword);
        if (command == std::end(commands))
            statement.reject("'" + statement.keyword() + "' is no drawing statement");
        (builder.*command->run)(statement);
        // Has to follow the drawing method, which removes the arguments it knows.
        statement.finish();
        statement.limitLines(0, 0);
    }
    return builder.finish();
}

} // namespace vx
