// The codec of text metafiles.
#include "framework/plot/metafile.h"

#include "base/format.h"
#include "base/records.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vx {

namespace {

// Turns the text of a metafile into a list of plot records and back. Reading skips two header
// lines, then takes an opcode line with its argument lines again and again until the end opcode or
// the last line. A record with unreadable numbers is left out and marks the result as damaged,
// while the rest of the picture is kept. Writing visits the records in order and puts an opcode
// line before the values of each. Both directions use the same step table, so a step's opcode is
// paired with its meaning in one place.
enum class Opcode {
    Remark = 0,
    PageSize = 1,
    Window = 2,
    OriginShift = 3,
    MoveTo = 4,
    DrawBy = 5,
    DrawTo = 6,
    MoveBy = 7,
    Text = 8,
    CharacterSize = 9,
    End = 10,
    DotAt = 11,
    DotBy = 12,
    Pen = 13,
    LineType = 14,
    Arc = 15,
    SizeMode = 91,
    MinimumReduction = 100,
    Colour = 140,
};

struct StepCode {
    Opcode opcode;
    plot::Trace trace;
    bool relative;
};

// Each pairing of trace and `relative` must stand here exactly once. The writer does not stop at
// the first match, so a second entry would write the step twice, and a missing one would drop it
// silently.
constexpr std::array stepCodes{
    StepCode{Opcode::MoveTo, plot::Trace::Move, false}, StepCode{Opcode::MoveBy, plot::Trace::Move, true},
    StepCode{Opcode::DrawTo, plot::Trace::Draw, false}, StepCode{Opcode::DrawBy, plot::Trace::Draw, true},
    StepCode{Opcode::DotAt, plot::Trace::Dot, false},   StepCode{Opcode::DotBy, plot::Trace::Dot, true},
};

/// Far beyond any page, and small enough for an `int`.
constexpr double largestNumber = 1e9;
/// A page or window narrower than this would be magnified beyond all reason.
constexpr double smallestExtent = 1e-6;

std::string realText(double value) {
    // Negative zero compares equal to 0 and so loses its sign here.
    if (value == 0)
        return "0";
    std::string text(trim(formatGeneral(value, 15, 7)));
    // Zeros go only from behind a decimal point and never from an exponent, where they count.
    // "1.500000" becomes "1.5", and "2.000000" becomes "2." with its point kept.
    if (text.find('E') == std::string::npos && text.find('.') != std::string::npos)
        text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// Collects the lines of all records it visits, so one writer serves one file.
class RecordWriter {
public:
    void operator()(const plot::PageSize& page) { reals(Opcode::PageSize, {page.width, page.height}); }
    void operator()(const plot::Window& window) {
        reals(Opcode::Window, {window.box.x1, window.box.x2, window.box.y1, window.box.y2});
    }
    void operator()(const plot::OriginShift& shift) { reals(Opcode::OriginShift, {shift.by.x, shift.by.y}); }
    void operator()(const plot::Step& step) {
        for (const StepCode& code : stepCodes)
            if (code.trace == step.trace && code.relative == step.relative)
                reals(code.opcode, {step.point.x, step.point.y});
    }
    // The text "ABC" becomes three lines: " 8", " 3" and "ABC".
    void operator()(const plot::Text& text) {
        integer(Opcode::Text, static_cast<int>(text.text.size()));
        lines_.push_back(text.text);
    }
    void operator()(const plot::CharacterSize& size) {
        reals(Opcode::CharacterSize, {size.width, size.height, size.angle});
    }
    void operator()(const plot::SizeMode& mode) { integer(Opcode::SizeMode, mode.flag); }
    void operator()(const plot::Pen& pen) { integer(Opcode::Pen, pen.number); }
    void operator()(const plot::LineType& type) { integer(Opcode::LineType, type.number); }
    void operator()(const plot::Colour& colour) { integer(Opcode::Colour, colour.number); }
    void operator()(const plot::Arc& arc) {
        // The order must match the eight names that `parseRecord` unpacks for an arc.
        reals(Opcode::Arc, {arc.stepDegrees, arc.centre.x, arc.centre.y, arc.radiusX, arc.radiusY, arc.start, arc.sweep,
                            arc.rotationDegrees});
    }
    void operator()(const plot::MinimumReduction& minimum) { reals(Opcode::MinimumReduction, {minimum.factor}); }

    std::string bytes() const { return joinLines(lines_); }

private:
    void integerLine(Opcode opcode, int value) {
        // The width depends on the opcode, for its own line as well as for the value: colour 5 is
        // written as " 140" and "   5".
        lines_.push_back(rightAligned(std::to_string(value), opcode == Opcode::Colour ? 4 : 2));
    }
    void integer(Opcode opcode, int value) {
        integerLine(opcode, static_cast<int>(opcode));
        integerLine(opcode, value);
    }
    void reals(Opcode opcode, std::initializer_list<double> values) {
        integerLine(opcode, static_cast<int>(opcode));
        lines_.push_back(Mcreal(values));
    }

    // The two header lines that `parseMetafile` skips.
    std::vector<std::string> lines_{"ANFANG METAFILE", "0 0"};
};

/// The first `Count` numbers of an argument line. Throws `DataError`.
template <int Count>
std::array<double, Count> numbersOf(std::string_view line) {
    const auto read = readFree(line, Count);
    // The limit also keeps the cast in `integerOf` within the range of an `int`.
    if (!read || std::ranges::any_of(*read, [](double number) { return std::abs(number) > largestNumber; }))
        throw DataError("Unlesbare Zahl im Metafile.");
    std::array<double, Count> numbers{};
    std::ranges::copy(*read, numbers.begin());
    return numbers;
}

// A fraction is cut off towards zero: 3.7 gives 3.
int integerOf(std::string_view line) {
    return static_cast<int>(numbersOf<1>(line)[0]);
}

// A reversed window is refused too: x1 = 10 and x2 = 4 give a width of -6.
void requireExtent(double width, double height) {
    if (width < smallestExtent || height < smallestExtent)
        throw DataError("Das Bild im Metafile hat keine Ausdehnung.");
}

/// A record of one argument line; nothing for an unknown opcode. Throws `DataError`.
std::optional<PlotRecord> parseRecord(Opcode opcode, std::string_view arguments) {
    // Steps are settled by the table, which is why the switch below has no cases for them.
    if (const auto code = std::ranges::find(stepCodes, opcode, &StepCode::opcode); code != stepCodes.end()) {
        const auto [x, y] = numbersOf<2>(arguments);
        return plot::Step{code->trace, code->relative, {x, y}};
    }
    switch (opcode) {
    case Opcode::PageSize: {
        const auto [width, height] = numbersOf<2>(arguments);
        requireExtent(width, height);
        return plot::PageSize{width, height};
    }
    case Opcode::Window: {
        // The file holds both x values before the y values.
        const auto [x1, x2, y1, y2] = numbersOf<4>(arguments);
        requireExtent(x2 - x1, y2 - y1);
        return plot::Window{{x1, x2, y1, y2}};
    }
    case Opcode::OriginShift: {
        const auto [x, y] = numbersOf<2>(arguments);
        return plot::OriginShift{{x, y}};
    }
    case Opcode::CharacterSize: {
        const auto [width, height, angle] = numbersOf<3>(arguments);
        return plot::CharacterSize{width, height, angle};
    }
    case Opcode::Arc: {
        const auto [step, x, y, radiusX, radiusY, start, sweep, rotation] = numbersOf<8>(arguments);
        return plot::Arc{step, {x, y}, radiusX, radiusY, start, sweep, rotation};
    }
    case Opcode::Pen:
        return plot::Pen{integerOf(arguments)};
    case Opcode::LineType:
        return plot::LineType{integerOf(arguments)};
    case Opcode::SizeMode:
        return plot::SizeMode{integerOf(arguments)};
    case Opcode::Colour:
        return plot::Colour{integerOf(arguments)};
    case Opcode::MinimumReduction:
        return plot::MinimumReduction{numbersOf<1>(arguments)[0]};
    // Remarks end here as well. Their arguments are not looked at, so they cannot count as damage.
    default:
        return std::nullopt;
    }
}

/// Lines of a record, that of its opcode included.
std::size_t lineCountOf(Opcode opcode) {
    // An unknown opcode counts as two lines, so the reader steps over it and one argument line.
    return opcode == Opcode::Remark ? 4 : opcode == Opcode::Text ? 3 : 2;
}

// The pointer leads into `records` and holds only while that vector is unchanged; null means that
// there is no such record. The first of several wins.
template <typename Record>
const Record* findFirst(const std::vector<PlotRecord>& records) {
    const auto found = std::ranges::find_if(records, [](const auto& r) { return std::holds_alternative<Record>(r); });
    return found == records.end() ? nullptr : &std::get<Record>(*found);
}

} // namespace

PlotBox Metafile::window() const {
    const auto* window = findFirst<plot::Window>(records);
    return window ? window->box : PlotBox{0, plotPageWidth, 0, plotPageHeight};
}

// A page record is in inches and is converted to plot units. Without one the window's extent is
// taken as it is, and that falls back to the default page.
PlotPoint Metafile::size() const {
    const auto* page = findFirst<plot::PageSize>(records);
    return page ? PlotPoint{page->width, page->height} * plotUnitsPerInch
                : PlotPoint{window().width(), window().height()};
}

std::optional<double> Metafile::minimumReduction() const {
    const auto* minimum = findFirst<plot::MinimumReduction>(records);
    return minimum ? std::optional(minimum->factor) : std::nullopt;
}

Metafile parseMetafile(std::string_view bytes) {
    constexpr std::size_t headerLines = 2;
    const std::vector<std::string> lines = splitLines(bytes);
    // The one error that reaches the caller as an exception; bad records further down only set
    // `damaged`.
    if (lines.size() < headerLines)
        throw DataError("Dem Metafile fehlen die Kopfzeilen.");

    Metafile metafile;
    for (std::span rest = std::span(lines).subspan(headerLines); !rest.empty();) {
        if (isBlank(rest[0])) {
            rest = rest.subspan(1);
            continue;
        }
        const auto number = parseInteger(rest[0]);
        // -1 is no opcode, so an unreadable opcode line is passed over like an unknown one, but
        // marks the file as damaged.
        const Opcode opcode{number.value_or(-1)};
        // Lines after the end opcode are not read. A file that stops without one is not damaged
        // for that.
        if (opcode == Opcode::End)
            break;
        const std::size_t lineCount = lineCountOf(opcode);
        // `|=` keeps a mark that an earlier record has set. A text opcode with only one line after
        // it has 2 of its 3 lines, which sets the mark and ends the reading.
        metafile.damaged |= !number || rest.size() < lineCount;
        if (rest.size() < lineCount)
            break;
        try {
            if (opcode == Opcode::Text) // the line is the text, whatever the count before it claims
                metafile.records.emplace_back(plot::Text{rest[2]});
            else if (auto record = parseRecord(opcode, rest[1]))
                metafile.records.push_back(std::move(*record));
        } catch (const DataError&) {
            metafile.damaged = true;
        }
        // Reached after a bad record too, so reading resumes at the next opcode line.
        rest = rest.subspan(lineCount);
    }
    return metafile;
}

std::string writeMetafile(const Metafile& metafile) {
    RecordWriter writer;
    for (const PlotRecord& record : metafile.records)
        std::visit(writer, record);
    return writer.bytes();
}

std::string Mcreal(std::span<const double> values) {
    // Values are narrowed to `float` before they are written, so digits beyond its precision are
    // lost. {1.5, 0} gives "1.5 0".
    std::string line;
    for (const double value : values)
        line.append(line.empty() ? "" : " ").append(realText(static_cast<float>(value)));
    return line;
}

} // namespace vx
