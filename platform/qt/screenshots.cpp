// Pictures of a scripted run. The scripted back end loads this module when $VESTRIX_SHOTS names a folder.
#include <QDir>
#include <QGuiApplication>

#include "base/export.h"
#include "platform/qt/conversions.h"
#include "platform/qt/qt_typeface.h"
#include "platform/window/scripted.h"

using namespace vx::window;

namespace {

/// Fonts need an application object. It stays to the end of the process, because Qt cannot be started twice.
void startQt() {
    static char name[] = "screenshots";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[] = {name, platformOption, offscreen, nullptr};
    static int count = 3;
    if (!QCoreApplication::instance())
        new QGuiApplication(count, arguments);
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the application lives to the end, as above

/// Saves each picture that differs from the one before, under the next free number.
class Album {
public:
    explicit Album(const QString& folder) : folder_(folder) { folder_.mkpath("."); }

    void operator()(const Canvas& canvas) {
        QImage picture;
        canvas.read([&](const Raster& raster) { picture = toQt(raster).copy(); });
        if (picture == last_)
            return;
        while (folder_.exists(fileName()))
            ++number_;
        picture.save(folder_.filePath(fileName()));
        last_ = picture;
    }

private:
    QString fileName() const { return QString("%1.png").arg(number_, 4, 10, QChar('0')); }

    QDir folder_;
    QImage last_;
    int number_ = 1;
};

} // namespace

extern "C" VX_EXPORT void take_screenshots(ScriptedBackend& user, const std::string& folder) {
    startQt();
    user.observe(makeQtTypeface(), Album(toQt(folder)));
}
