// Our window values as Qt's, and back.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/window/raster.h"

namespace vx::window {

inline QString toQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QRect toQt(Rect area) {
    return {area.left, area.top, area.width(), area.height()};
}

inline Rect fromQt(const QRect& area) {
    return {area.left(), area.top(), area.right(), area.bottom()};
}

inline QColor toQt(Colour colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

/// A view of the raster's pixels, not a copy.
inline QImage toQt(const Raster& raster) {
    return {reinterpret_cast<const uchar*>(raster.data()), raster.size().width, raster.size().height,
            QImage::Format_RGB32};
}

inline QPixmap toQt(const Icon& icon) {
    QImage image(Icon::side, Icon::side, QImage::Format_ARGB32);
    for (int y = 0; y < Icon::side; ++y)
        for (int x = 0; x < Icon::side; ++x) {
            const std::int8_t number = icon.pixels[y * Icon::side + x];
            image.setPixelColor(x, y, number == Icon::transparent ? Qt::transparent : toQt(standardColour(number)));
        }
    return QPixmap::fromImage(image);
}

} // namespace vx::window
