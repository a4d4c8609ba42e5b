// Qt, set up the same way for every program of the suite.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <memory>
#include <string>

namespace vx::window {

/// Whether the environment names a display or a platform for Qt.
bool hasDisplay();

/// One for the process. Without a display Qt runs offscreen. It gets none of the program's arguments: a position's
/// name must not pass for one of its options.
class Application {
public:
    explicit Application(std::string programName);

    /// Whether anybody can see the windows.
    bool visible() const { return QApplication::platformName() != "offscreen"; }

private:
    // Qt keeps referring to its arguments.
    std::string words_[3];
    char* arguments_[4];
    int argumentCount_;
    std::unique_ptr<QApplication> qt_;
    QTranslator german_;
};

} // namespace vx::window
