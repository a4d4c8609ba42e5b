// Letters for a canvas, rendered by Qt. Each glyph is hinted and rendered once, at the size of the device's pixels.
#include "platform/qt/qt_typeface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <map>

#include "platform/qt/conversions.h"

namespace vx::window {
namespace {

// The proportions of DejaVu Sans Mono, in parts of its size. Other fonts of fixed pitch come close.
constexpr double advancePerSize = 0.602;
constexpr double capitalHeightPerSize = 0.729;
// A little more than the font's own line (1.164): the writers shift texts by a pixel, and bevels take the edge of a
// cell. No more than that, or the 14 pixels of the smallest class would get 10-pixel letters, whose umlaut dots merge
// into a bar; 11 pixels still show them apart.
constexpr double lineHeightPerSize = 1.25;

QFont fixedFont(const Font& wish) {
    QFont font("DejaVu Sans Mono");
    if (const QString family = toQt(wish.family);
        !family.isEmpty() && QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family)) {
        font = QFont(family);
        font.setBold(wish.bold);
    }
    font.setStyleHint(QFont::Monospace, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont sized(QFont font, int pixelSize) {
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

/// What `text`, with the start of its baseline at the origin of `placement`, covers of `area`.
Coverage render(const QString& text, const QFont& font, const QTransform& placement, const QRect& area) {
    if (area.isEmpty())
        return {};
    QImage image(area.size(), QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setTransform(placement * QTransform::fromTranslate(-area.left(), -area.top()));
    painter.drawText(0, 0, text);
    painter.end();

    Coverage coverage{fromQt(area), {}};
    for (int y = 0; y < image.height(); ++y)
        coverage.ink.insert(coverage.ink.end(), image.constScanLine(y), image.constScanLine(y) + image.width());
    return coverage;
}

Coverage renderInCell(const QFont& face, char32_t character, Size cell) {
    const int size = static_cast<int>(std::min(cell.width / advancePerSize, cell.height / lineHeightPerSize));
    const QFont font = sized(face, size);
    const QString text = QString::fromUcs4(&character, 1);
    const double left = std::floor((cell.width - QFontMetricsF(font).horizontalAdvance(text)) / 2);
    const double baseline = std::round((cell.height + size * capitalHeightPerSize) / 2);
    return render(text, font, QTransform::fromTranslate(left, baseline), toQt(Rect::at({}, cell)));
}

class QtTypeface : public Typeface {
public:
    explicit QtTypeface(const Font& wish) : face_(fixedFont(wish)) {}

    const Coverage& glyph(char32_t character, Size cell) override {
        const auto [entry, isNew] = glyphs_.try_emplace({character, cell.width, cell.height});
        if (isNew)
            entry->second = renderInCell(face_, character, cell);
        return entry->second;
    }

    Coverage label(std::string_view text, int height, double radians) override {
        constexpr int reach = 4096; // no canvas is larger
        constexpr int overhang = 2; // of smoothed edges, beyond the font's own measure
        const QFont font = sized(face_, height);
        const QTransform turn = QTransform().rotateRadians(-radians);
        const QRect area = turn.mapRect(QFontMetricsF(font).boundingRect(toQt(text))).toAlignedRect();
        return render(toQt(text), font, turn,
                      area.adjusted(-overhang, -overhang, overhang, overhang) &
                          QRect(-reach, -reach, 2 * reach, 2 * reach));
    }

private:
    QFont face_;
    std::map<std::tuple<char32_t, int, int>, Coverage> glyphs_;
};

} // namespace

std::shared_ptr<Typeface> makeQtTypeface(const Font& wish) {
    return std::make_shared<QtTypeface>(wish);
}

} // namespace vx::window
