// The status line: clock, position box and the two page buttons.
#include "framework/screen/status_line.h"

#include "base/code_page.h"
#include "base/format.h"
#include "framework/screen/frames.h"

namespace vx {
namespace {

// In the order of ClockMode from Loading to Printing, which `clockFace` uses as index. Each label
// has ten characters like the time and the date, so a new face fully covers the old one.
constexpr std::array clockLabels{" LADE PRG ", " BERECHNG ", " LESE DAT ", " AUSDRUCK "};
// Added to a label's mode, this gives a stamp that is neither a second nor a day.
constexpr int labelStampBase = 68;

// The stamp stands for the text when `Lmtime` decides whether to redraw.
struct ClockFace {
    std::string text;
    int stamp = 0;
};

std::optional<ClockFace> clockFace(ClockMode mode, const os::LocalTime& now) {
    if (mode == ClockMode::Time)
        return ClockFace{formatted("(1X,I2.2,':',I2.2,':',I2.2,' ')", now.hour, now.minute, now.second), now.second};
    if (mode == ClockMode::Date)
        return ClockFace{formatted("(I2.2,'.',I2.2,'.',I4.4)", now.day, now.month, now.year), now.day};
    if (mode < ClockMode::Loading || mode > ClockMode::Printing)
        return std::nullopt;
    const int number = static_cast<int>(mode);
    // Loading (2) takes label 0 and stamp 70, Printing (5) label 3 and stamp 73.
    return ClockFace{clockLabels.at(number - static_cast<int>(ClockMode::Loading)), number + labelStampBase};
}

void drawPageButton(Screen& screen, int column, std::string_view arrow) {
    const std::string letter = toDos(arrow);
    Lmknoa(screen, {statusRow, column}, " [" + letter + "] ");
    // The arrow is the third character of the face, hence column + 2.
    Lmkns1(screen, {statusRow, column + 2}, letter, false);
}

// The parts take columns 1 to 12, 14 to 25, 27 to 69, 71 to 75 and 76 to 80; a change to one width
// moves its neighbours.
void drawStatusLine(Screen& screen) {
    Lmknoa(screen, {statusRow, 1}, std::string(12, ' '));
    Lmtief(screen, {statusRow, 14}, 12, screen.maskState().seriesProgram ? " Plan Nr. : " : " Position : ");
    Lmtief(screen, {statusRow, 27}, 43, "");
    drawPageButton(screen, 71, "«");
    drawPageButton(screen, 76, "»");
    // The blank face has just covered the clock; with the old stamp, `Lmtime` would leave it blank
    // until the second changes.
    screen.maskState().forgetClock();
    Lmtime(screen);
}

} // namespace

void Eas_statusLine(Screen& screen) {
    // A reference, so the change to ClearOnly below lasts beyond this call, and the status line is
    // drawn once per request.
    StatusRequest& request = screen.maskState().statusRequest;
    if (request != StatusRequest::ClockOnly)
        Lmfill(screen, {1, 1, statusRow - 1, screenColumns});
    if (request == StatusRequest::Draw) {
        request = StatusRequest::ClearOnly;
        drawStatusLine(screen);
    }
    // Comes after the fill, which would otherwise erase these lines.
    Eas_windowLines(screen);
    if (request == StatusRequest::ClockOnly)
        Lmtime(screen);
}

void Eas_windowLines(Screen& screen) {
    const auto [left, top, right, bottom] = screen.geometry().bounds();
    // The last pixel line above the status row: with a grid of 350 pixels from 0, 349 - 14 = 335,
    // and the status row starts at 336.
    const int separator = bottom - screen.geometry().cellHeight();
    Lmline(screen, {left, top}, {right, top}, Colour::BevelDark);
    Lmline(screen, {left, top + 1}, {right, top + 1}, Colour::BevelLight);
    Lmline(screen, {left, separator}, {right, separator}, Colour::BevelLight);
}

void Lmtime(Screen& screen, const os::LocalTime& now) {
    MaskState& state = screen.maskState();
    const std::optional<ClockFace> face = clockFace(state.clockMode, now);
    // A mode outside the enum has no face and leaves the field as it stands.
    if (face && face->stamp != state.clockStamp) {
        state.clockStamp = face->stamp;
        Lmknoa(screen, {statusRow, 2}, face->text, FaceStyle::Flat);
    }
    // The label stays visible until the next call, which finds the time's stamp different and
    // draws over it.
    if (state.clockMode > ClockMode::Date)
        state.clockMode = ClockMode::Time;
}

void setClockMode(Screen& screen, ClockMode mode) {
    screen.maskState().clockMode = mode;
    screen.maskState().forgetClock(); // the day of the month may equal the second shown last
    Lmtime(screen);
}

} // namespace vx
