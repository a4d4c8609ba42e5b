// The set-up of Qt.
#include "platform/qt/application.h"

#include "platform/os/system.h"

#include <QLibraryInfo>
#include <QStyle>
#include <clocale>
#include <iostream>

namespace vx::window {

namespace {

/// Where there is no desktop session, each program of a batch run would complain that it has no runtime folder.
void printUnlessAboutSession(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains("XDG_RUNTIME_DIR not set"))
        std::cerr << qFormatLogMessage(type, context, text).toStdString() << '\n';
}

} // namespace

bool hasDisplay() {
    return os::environmentVariable("DISPLAY") || os::environmentVariable("WAYLAND_DISPLAY") ||
           os::environmentVariable("QT_QPA_PLATFORM");
}

Application::Application(std::string programName)
    : words_{std::move(programName), "-platform", "offscreen"}, arguments_{words_[0].data(), words_[1].data(),
                                                                           words_[2].data(), nullptr},
      argumentCount_(hasDisplay() ? 1 : 3) {
    qInstallMessageHandler(printUnlessAboutSession);
    // Whole device pixels to the pixel keep lines and letters sharp.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    qt_ = std::make_unique<QApplication>(argumentCount_, arguments_);
    std::setlocale(LC_NUMERIC, "C"); // Qt has just switched to the user's
    QApplication::setPalette(QApplication::setStyle("Fusion")->standardPalette());
    // Qt's own dialogs stay English where its translations are not installed.
    if (german_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&german_);
}

} // namespace vx::window
