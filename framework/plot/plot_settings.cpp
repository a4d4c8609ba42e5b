// The settings file `bconf`.
#include "framework/plot/plot_settings.h"

#include "base/records.h"
#include "base/text.h"
#include "framework/files/text_words.h"
#include "platform/os/files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace vx {

namespace {

// Keeps the settings as padded text lines plus a table of values set in memory. Parsing copies the
// lines, reads every mapped parameter once so that a bad number surfaces at load time, and then
// checks ranges. A parameter number is turned into a line and a word through `runs`, and
// `Uwbcx_getPar` prefers the value in memory to the text. Writing uses the lines alone, so a
// changed parameter reaches the file only if it was also put into its line.
constexpr int lineWidth = 80;
constexpr int lastParameter = PlotSettings::parameterCount;
constexpr int lastColourNumber = 15;

constexpr int screenSizeLine = 2;
/// Parameters 64 and 65 are the two numbers of `screenSizeLine`.
constexpr int screenWidthParameter = 64;
constexpr int screenHeightParameter = 65;
constexpr int windowLine = 5;
/// Parameters 6 to 9: the cells of the latest graphic; 10 and 11: the rows and columns of the screen.
constexpr int graphicWindowParameter = 6;
constexpr int rowsParameter = 10;
constexpr int columnsParameter = 11;
constexpr int colourLine = 19;
constexpr int mouseStartLine = 32;

/// Where a parameter stands.
struct Place {
    int line = 0;
    int word = 0;
    bool real = false;
};

/// Parameters `first` to `last` are consecutive words of one line.
struct Run {
    int first;
    int last;
    Place start;
};

constexpr Run runs[] = {
    {1, 1, {1, 1}},    {64, 65, {2, 1, true}}, {2, 5, {3, 1}},         {66, 66, {4, 1, true}}, {6, 11, {5, 1}},
    {12, 12, {6, 1}},  {13, 13, {7, 1}},       {77, 78, {8, 1, true}}, {14, 14, {9, 1}},       {15, 15, {10, 1}},
    {16, 16, {11, 1}}, {17, 19, {12, 1}},      {20, 22, {13, 1}},      {23, 28, {14, 1}},      {29, 33, {15, 1}},
    {34, 36, {16, 1}}, {63, 63, {17, 1}},      {37, 41, {18, 1}},      {42, 57, {19, 1}},      {74, 76, {19, 17}},
    {58, 58, {20, 1}}, {59, 62, {21, 1}},      {67, 73, {30, 1}},      {86, 88, {30, 8}},      {85, 85, {33, 1}},
};

std::optional<Place> placeOf(int number) {
    for (const Run& run : runs)
        if (number >= run.first && number <= run.last)
            return Place{run.start.line, run.start.word + number - run.first, run.start.real};
    return std::nullopt;
}

/// The parameter that stands at `place` in `line`. Reading a real blanks the control characters of the line.
double readParameter(std::string& line, const Place& place) {
    try {
        return place.real ? static_cast<double>(Idp13_real(line, place.word)) : Idp13_int(line, place.word);
    } catch (const DataError& error) {
        throw DataError("Zeile " + std::to_string(place.line) + ": " + error.what());
    }
}

/// The parameters whose numbers may be written into their lines.
bool isRewritable(int number) {
    return (number >= 6 && number <= 11) || (number >= 29 && number <= 33) || number == 63;
}

/// What an integer parameter holds of `value`.
double wholePart(double value) {
    constexpr double least = std::numeric_limits<std::int32_t>::min();
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    // The clamp keeps the result within 32 bits, so that later casts to int are defined. NaN needs
    // its own case because a clamp does not catch it. 3.9 gives 3 and -3.9 gives -3.
    return std::isnan(value) ? 0 : std::trunc(std::clamp(value, least, most));
}

void check(const PlotSettings& settings) {
    settings.mouseStart();
    if (settings.screenSize().x < 1 || settings.screenSize().y < 1)
        throw DataError("Zeile 2: Breite und Höhe des Bildschirms fehlen.");
    if (settings.rows() < 1 || settings.columns() < 1)
        throw DataError("Zeile 5: Der Bildschirm braucht mindestens eine Zeile und eine Spalte.");
    for (int index = 1; index <= PlotSettings::colourCount; ++index)
        if (settings.colour(index) < 0 || settings.colour(index) > lastColourNumber)
            throw DataError("Zeile 19: Farbnummern reichen von 0 bis 15.");
}

} // namespace

PlotSettings::PlotSettings() {
    lines_.fill(padded("", lineWidth));
    Uwbcx_setLine(screenSizeLine, "24.0 18.0");
    Uwbcx_setLine(3, "0 479 639 0");
    Uwbcx_setLine(4, "   1.000");
    // In order these are parameters 6 to 11: left column 1, bottom row 25, right column 80, top
    // row 1, then 25 rows and 80 columns.
    Uwbcx_setLine(windowLine, "1 25 80 1 25 80");
}

PlotSettings PlotSettings::parse(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.size() < lineCount)
        throw DataError("Die Datei hat weniger als " + std::to_string(lineCount) + " Zeilen.");
    PlotSettings settings;
    // Lines after the 35th are dropped here and will be absent when the file is written back.
    for (int line = 1; line <= lineCount; ++line)
        settings.Uwbcx_setLine(line, lines[line - 1]);
    // The values are discarded; the pass is there to reject unreadable numbers. It works on the
    // stored lines, not on copies, so the blanking done while reading reals lasts.
    for (int number = 1; number <= lastParameter; ++number)
        if (const auto place = placeOf(number))
            readParameter(settings.lines_[place->line - 1], *place);
    check(settings);
    return settings;
}

// Values that exist only in `set_` do not appear in the result. A blank line becomes a single
// space, and the others lose their padding.
std::string PlotSettings::write() const {
    std::vector<std::string> lines;
    for (const std::string& line : lines_)
        lines.emplace_back(isBlank(line) ? " " : trimRight(line));
    return joinLines(lines);
}

PlotSettings PlotSettings::Lbconf(std::string_view path) {
    PlotSettings settings = os::parseFile(path, parse);
    // The path is set after parsing, so settings made by `parse` alone have none and `Sbconf` does
    // nothing for them.
    settings.path_ = path;
    return settings;
}

void PlotSettings::Sbconf() const {
    if (!path_.empty())
        os::replaceFile(path_, write());
}

double PlotSettings::Uwbcx_getPar(int number) const {
    // The range test protects the index. A number outside it matches no run either and ends as 0.
    if (number >= 1 && number <= lastParameter && set_[number - 1])
        return *set_[number - 1];
    const auto place = placeOf(number);
    if (!place)
        return 0;
    // A copy: reading the file has blanked the control characters of its lines already.
    std::string line = Uwbcx_getLine(place->line);
    return readParameter(line, *place);
}

void PlotSettings::Uwbcx_setPar(int number, double value) {
    if (number < 1 || number > lastParameter)
        return;
    const auto place = placeOf(number);
    // A number without a place counts as an integer: setting parameter 80 to 2.7 stores 2.
    set_[number - 1] = place && place->real ? static_cast<double>(static_cast<float>(value)) : wholePart(value);
}

void PlotSettings::Uwbcx_setParInLine(int number, int value) {
    Uwbcx_setPar(number, value);
    if (const auto place = placeOf(number); place && isRewritable(number))
        Idp13_replaceInt(lines_[place->line - 1], place->word, value);
}

const std::string& PlotSettings::Uwbcx_getLine(int line) const {
    return lines_.at(line - 1);
}

void PlotSettings::Uwbcx_setLine(int line, std::string_view text) {
    lines_.at(line - 1) = padded(text, lineWidth);
}

PlotPoint PlotSettings::screenSize() const {
    return {Uwbcx_getPar(screenWidthParameter), Uwbcx_getPar(screenHeightParameter)};
}

int PlotSettings::rows() const {
    return static_cast<int>(Uwbcx_getPar(rowsParameter));
}

int PlotSettings::columns() const {
    return static_cast<int>(Uwbcx_getPar(columnsParameter));
}

GraphicWindow PlotSettings::graphicWindow() const {
    const auto word = [&](int offset) { return static_cast<int>(Uwbcx_getPar(graphicWindowParameter + offset)); };
    return {word(0), word(1), word(2), word(3)};
}

void PlotSettings::storeGraphicWindow(const GraphicWindow& window) {
    // An unchanged window returns early, which spares rewriting the file for each picture.
    if (window == graphicWindow())
        return;
    int number = graphicWindowParameter;
    // The order must match the offsets 0 to 3 that `graphicWindow` reads.
    for (const int value : {window.leftColumn, window.bottomRow, window.rightColumn, window.topRow})
        Uwbcx_setParInLine(number++, value);
    Sbconf();
}

int PlotSettings::colour(int index) const {
    // Reads the text of the line, so a value set through `Uwbcx_setPar` has no effect here.
    return index >= 1 && index <= colourCount ? Idp13_int(Uwbcx_getLine(colourLine), index) : 0;
}

std::array<int, 2> PlotSettings::mouseStart() const {
    const std::string& line = Uwbcx_getLine(mouseStartLine);
    return {Idp13_int(line, 1), Idp13_int(line, 2)};
}

} // namespace vx
