// Draws the pages of a report.
#include "companions/viewer/desktop/page_painter.h"

#include "base/code_page.h"
#include "companions/viewer/pages/paper.h"
#include "platform/window/pixels.h"

#include <QFontMetricsF>
#include <algorithm>
#include <utility>

namespace vx::viewer {

namespace {

/// Fonts come in whole units, so the page is drawn in units much finer than a letter.
constexpr double unitsPerMillimetre = 100;

// In millimetres.
constexpr double baselineInRow = 3.2;
constexpr double firstHeadBaseline = 18;
constexpr double secondHeadBaseline = 23.2;
constexpr double headRule = 25.5;
constexpr double footRule = paper::bodyBottom + 3.5;
constexpr double footLineHeight = 3.6;
constexpr double ruleWidth = 0.25;
constexpr double headingRuleWidth = 0.12;
constexpr double bandPadding = 0.6;
/// One bit of a line type's pattern.
constexpr double dashLength = 0.35;

constexpr QRgb tableHeadShade = 0xEEEEEE;
constexpr QRgb quietInk = 0x505050;

QPointF at(double x, double y) {
    return QPointF(x, y) * unitsPerMillimetre;
}

QFont makeFont(const char* family, QFont::StyleHint hint, double millimetres, QFont::Weight weight) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(qRound(millimetres * unitsPerMillimetre));
    font.setWeight(weight);
    return font;
}

QFont frameFont(double millimetres, QFont::Weight weight = QFont::Normal) {
    return makeFont("DejaVu Sans", QFont::SansSerif, millimetres, weight);
}

// The font size follows from the column width. A letter of this font advances by 0.602 of its
// size, so the division makes one character fill exactly one column.
QFont listFont(QFont::Weight weight) {
    constexpr double advancePerSize = 0.602;
    return makeFont("DejaVu Sans Mono", QFont::Monospace, paper::columnWidth / advancePerSize, weight);
}

/// Writes `text` from `origin`; one that is wider than `room` is condensed, never cut.
void drawFitted(QPainter& painter, QPointF origin, const QString& text, double room) {
    // The width is measured in page units, like `room`. Only the horizontal scale changes, so a
    // text 12000 wide in a room of 9000 is drawn at 0.75 of its width and full height. The
    // translation comes first, so the origin itself is not scaled.
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    painter.save();
    painter.translate(origin);
    if (width > room)
        painter.scale(room / width, 1);
    painter.drawText(QPointF(), text);
    painter.restore();
}

/// One line of the page's head or foot, with a text at either end.
void drawFrameLine(QPainter& painter, double baseline, const std::string& left, const std::string& right) {
    constexpr double gap = 6;
    const QString rightText = QString::fromStdString(right);
    const double rightWidth = QFontMetricsF(painter.font()).horizontalAdvance(rightText);
    const double room = paper::bodyWidth * unitsPerMillimetre;
    // The right text gets the width it needs, but no more than half of the line. The left one gets
    // what remains after the gap, so the two cannot overlap however long they are.
    const double rightRoom = std::min(rightWidth, room / 2);
    drawFitted(painter, at(paper::bodyRight, baseline) - QPointF(rightRoom, 0), rightText, rightRoom);
    drawFitted(painter, at(paper::bodyLeft, baseline), QString::fromStdString(left),
               room - rightRoom - gap * unitsPerMillimetre);
}

void drawRule(QPainter& painter, double y, double width) {
    painter.fillRect(QRectF(at(paper::bodyLeft, y), at(paper::bodyRight, y + width)), Qt::black);
}

void drawHead(QPainter& painter, const PageFrame& frame, int index) {
    painter.setPen(Qt::black);
    painter.setFont(frameFont(3.9, QFont::Bold));
    drawFrameLine(painter, firstHeadBaseline, frame.project,
                  frame.firstPageNumber ? "Seite " + std::to_string(*frame.firstPageNumber + index) : "");
    painter.setFont(frameFont(3.2));
    drawFrameLine(painter, secondHeadBaseline, frame.position, frame.date);
    drawRule(painter, headRule, ruleWidth);
}

void drawFoot(QPainter& painter, const PageFrame& frame) {
    drawRule(painter, footRule, ruleWidth);
    painter.setPen(QColor(quietInk));
    painter.setFont(frameFont(2.6));
    // The loop adds the line height before it draws, so the first baseline lies 4.2 mm below the
    // rule's top edge and the second 7.8 mm.
    double baseline = footRule + 0.6;
    // `line` has to be a reference: its address is compared with that of the first element, which
    // puts the program's name on the first line only.
    for (const std::string& line : frame.office)
        drawFrameLine(painter, baseline += footLineHeight, line, &line == frame.office.data() ? frame.program : "");
}

/// Qt's dashes and gaps, in pen widths, for a pattern whose first bit is set.
QList<qreal> dashPatternOf(std::uint16_t mask, double penWidth) {
    // The runs alternate between dash and gap, so an odd number of them means that the last is a
    // dash. Each bit lengthens the last run or, when it differs, starts a new one. With a pen as
    // wide as `dashLength`, 0xF0F0 gives 4, 4, 4, 4, while 0xFFFF gives the single run 16.
    QList<qreal> runs{0};
    for (int bit = 15; bit >= 0; --bit) {
        const bool inDash = runs.size() % 2 == 1;
        if (((mask >> bit & 1) == 1) != inDash)
            runs.append(0);
        runs.last() += dashLength / penWidth;
    }
    return runs;
}

QPen penOf(const PlotStyle& style, double leastWidth) {
    // White would vanish on paper.
    const bool white = style.colour == 15;
    // The same width goes to the pen and to `dashPatternOf`. Qt measures dashes in pen widths, so
    // a different value there would make the dashes longer or shorter than `dashLength` per bit.
    const double width = std::max(penMillimetres(style.pen), leastWidth);
    QPen pen(QColor(static_cast<QRgb>(window::standardColour(white ? 0 : style.colour))), width * unitsPerMillimetre,
             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A single run is an unbroken line, for which the solid pen stays as it is.
    if (const QList<qreal> dashes = dashPatternOf(dashMask(style.lineType), width); dashes.size() > 1)
        pen.setDashPattern(dashes);
    return pen;
}

void drawFigure(QPainter& painter, const Figure& figure, double top) {
    // On a screen, lettering that is thinner than a pixel fades.
    const double pixel = 1 / (painter.deviceTransform().m11() * unitsPerMillimetre);
    std::optional<PlotStyle> style;
    for (const Polyline& polyline : figure.polylines) {
        // `std::exchange` stores the new style and returns the old one, so the pen is rebuilt only
        // when the style changes. The first polyline finds no style and so sets the pen in any
        // case.
        if (std::exchange(style, polyline.style) != polyline.style)
            painter.setPen(penOf(polyline.style, pixel));
        QPolygonF points;
        for (const PlotPoint point : polyline.points)
            points.append(at(paper::bodyLeft + point.x, top + point.y));
        painter.drawPolyline(points);
    }
}

/// One band behind each run of head lines; a band for each line would show its seams.
void shadeTableHeads(QPainter& painter, const Page& page) {
    double top = paper::bodyTop;
    std::optional<double> bandTop;
    // Closes an open band at the current `top`, which is the lower edge of the last head line. It
    // must therefore run before `top` moves past the item that ended the run.
    const auto endBand = [&] {
        if (bandTop)
            painter.fillRect(QRectF(at(paper::bodyLeft - bandPadding, *bandTop - bandPadding),
                                    at(paper::bodyRight + bandPadding, top + bandPadding)),
                             QColor(tableHeadShade));
        bandTop.reset();
    };
    for (const PageItem& item : page) {
        if (item.kind == ItemKind::TableHead && !item.blank())
            bandTop = bandTop.value_or(top);
        else
            endBand();
        // `drawBody` advances in the same way. If the two differed, the bands would no longer lie
        // behind their lines.
        top += item.rows() * paper::rowHeight;
    }
    // A run that reaches the last item of the page has no following item to end it.
    endBand();
}

void drawBody(QPainter& painter, const Page& page) {
    // The bands are opaque, so they must be painted before the text that stands on them.
    shadeTableHeads(painter, page);
    const QFont normal = listFont(QFont::Normal);
    const QFont bold = listFont(QFont::Bold);
    double top = paper::bodyTop;
    for (const PageItem& item : page) {
        if (item.figure) {
            drawFigure(painter, *item.figure, top);
        } else if (!item.blank()) {
            painter.setPen(Qt::black);
            painter.setFont(item.kind == ItemKind::Heading ? bold : normal);
            drawFitted(painter, at(paper::bodyLeft, top + baselineInRow), QString::fromStdString(fromDos(item.text)),
                       paper::bodyWidth * unitsPerMillimetre);
        }
        top += item.rows() * paper::rowHeight;
        // `top` has already moved on, so the rule lies at the lower edge of the heading.
        if (item.kind == ItemKind::Heading)
            drawRule(painter, top, headingRuleWidth);
    }
}

} // namespace

void paintPage(QPainter& painter, const QRectF& sheet, const Report& report, int index) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(sheet.topLeft());
    // The scale comes from the width alone, which is why the sheet needs the paper's proportions.
    // For paper 210 mm wide and a sheet of 1050 pixels it is 0.05. After this, everything is drawn
    // in page units from the corner of the sheet.
    const double scale = sheet.width() / (paper::width * unitsPerMillimetre);
    painter.scale(scale, scale);
    drawHead(painter, report.frame, index);
    drawBody(painter, report.pages.at(index));
    drawFoot(painter, report.frame);
    painter.restore();
}

} // namespace vx::viewer
