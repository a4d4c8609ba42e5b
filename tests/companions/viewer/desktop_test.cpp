// The viewer's PDF, and its window.
#include "base/code_page.h"
#include "companions/viewer/desktop/printing.h"
#include "companions/viewer/desktop/viewer_window.h"
#include "platform/os/files.h"
#include "platform/qt/application.h"
#include "suite/services/kitbase.h"
#include "tests/support/viewer/sample_list.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <gmock/gmock.h>

namespace vx::viewer {
namespace {

using testing::HasSubstr;
using testing::Not;

class Viewer : public testing::Test {
protected:
    // The members exist before this body runs, so the list is written into the sandbox.
    Viewer() { test::ListSandbox::writeList(1); }

    struct Outcome {
        int status;
        std::string output;
    };

    // Runs a program to its end, without a time limit, and returns its output and error text
    // together. A program that does not start or that crashes gives -1, which no check for 0 or 1
    // can mistake for an exit status. Starting in the root directory keeps it from finding files
    // by a relative name.
    static Outcome run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory("/");
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
        return {ended ? process.exitCode() : -1, process.readAll().toStdString()};
    }

    test::ListSandbox sandbox;
    // Qt chooses its platform when the application object is created, so the variables must be
    // declared before it. In reverse order, the application is gone before they are restored and
    // the sandbox is removed.
    test::ScopedVariable offscreen{"QT_QPA_PLATFORM", "offscreen"};
    // Nothing may reach a real printer.
    test::ScopedVariable noPrinters{"CUPS_SERVER", (sandbox.root() / "none").string()};
    window::Application application{"viewer_test"};
};

TEST_F(Viewer, WithNoPrinterAndNoDisplayItWritesAPdfAndEnds) {
    ASSERT_EQ(run(VIEWER, {"/p", "/s", "missing", "/prj", "C:\\Halle Süd", "/pos", "P1"}).status, 0);
    const QString pdf = os::hostPath(std::string(test::ListSandbox::directory) + "P1.pdf").c_str();
    EXPECT_THAT(run("pdfinfo", {pdf}).output, HasSubstr("(A4)"));
    // The pages must hold real text and lines, not pictures of them; otherwise the text could not
    // be extracted below either.
    EXPECT_THAT(run("pdfimages", {"-list", pdf}).output, Not(HasSubstr(" image ")));

    // Only page 2 is extracted, so the heading must be repeated there and not just stand on the
    // first page.
    const std::string second = run("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"}).output;
    for (const char* text : {"Halle Süd", "Seite 2", "Ausnutzung", "[MN/m²]", "V4.50"})
        EXPECT_THAT(second, HasSubstr(text));
    const std::string all = run("pdftotext", {"-layout", pdf, "-"}).output;
    EXPECT_THAT(all, testing::ContainsRegex("80 +15.00 +60.00 +12.50 +0.889"));
    // No backslash and no name of the list file may appear, so the pages do not show internal
    // paths.
    EXPECT_THAT(all, Not(testing::ContainsRegex("\\\\|dat0001")));
}

TEST_F(Viewer, PrintsThePagesAskedForAndReportsAPrinterThatFails) {
    const Report report = loadReport(locateList(toDos("C:\\Halle Süd"), "P1"));
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    printer.setOutputFileName(pdfPathOf(report));
    // From and to are both included and count from 1. The pages on either side are checked for
    // below, since a range that is ignored would print them too.
    printer.setFromTo(2, 2);
    print(printer, report);
    const std::string text = run("pdftotext", {pdfPathOf(report), "-"}).output;
    EXPECT_THAT(text, HasSubstr("Seite 2"));
    EXPECT_THAT(text, Not(testing::ContainsRegex("Seite [13]")));

    // Takes the finished PDF as if it were a folder, so the output file cannot be created and
    // printing has to throw.
    printer.setOutputFileName(pdfPathOf(report) + "/below-a-file.pdf");
    EXPECT_THROW(print(printer, report), Error);
}

TEST_F(Viewer, AFailureIsNamedAndIsTheExitStatus) {
    const Outcome outcome = run(VIEWER, {"/p", "/prj", "C:\\Halle Süd", "/pos", "P9"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("keine Position \"P9\""));
}

TEST_F(Viewer, ScrollsZoomsAndTakesOverAnotherListWhileItRuns) {
    // Replaces the short list of the fixture, so that scrolling to the end has some way to go.
    test::ListSandbox::writeList(5);
    os::writeFile("druck.lst", "IPE 80\r\n");
    {
        // The window lives only in this block, so that the last call of the test finds no viewer
        // running.
        ViewerWindow window(loadReport(locateList(toDos("C:\\Halle Süd"), "P1")));
        window.show();
        auto& view = static_cast<PageView&>(*window.centralWidget());
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, {});
        QApplication::sendEvent(&view, &end);
        view.zoomBy(3);
        // Zooming must keep the page being read; without that, the change of scale after the jump
        // to the end would show another page.
        EXPECT_EQ(view.currentPage() + 1, std::ssize(view.report().pages));

        ASSERT_EQ(Run_MDI_Window("druck.lst"), 1);
        // The call only hands the file name over; the window loads the list when its events are
        // processed. A list given by file name belongs to no position, so the loop ends once it
        // has arrived. Waiting for events keeps the loop from spinning.
        while (view.report().location.position)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_EQ(view.report().pages.at(0).at(0).text, "IPE 80");
        EXPECT_EQ(view.currentPage(), 0);
    }
    EXPECT_EQ(Run_MDI_Window("druck.lst"), 0);
}

TEST_F(Viewer, TheSaveDialogRemembersItsFoldersInTheSandboxNotInTheUsersSettings) {
    ViewerWindow window(loadReport(locateList(toDos("C:\\Halle Süd"), "P1")));
    const QList<QAction*> actions = window.findChildren<QAction*>();
    // The action is found by its standard shortcut, so the test does not depend on the wording of
    // the menu.
    const auto save = std::ranges::find_if(
        actions, [](const QAction* action) { return action->shortcuts().contains(QKeySequence(QKeySequence::Save)); });
    ASSERT_NE(save, actions.end());
    // The timer has to be set before the action is triggered. The dialog is modal and runs its own
    // event loop, so trigger returns only after this callback has closed it from within.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    (*save)->trigger();

    // Qt writes the dialog's history as the dialog closes, into the settings of the user.
    const QString written = QSettings(QSettings::UserScope, "QtProject").fileName();
    EXPECT_TRUE(QFileInfo::exists(written)) << written.toStdString();
    // The slash at the end matters: without it, a neighbouring folder whose name merely begins in
    // the same way would pass as well.
    EXPECT_TRUE(written.startsWith(QString::fromStdString(sandbox.root().parent_path().string() + "/")))
        << written.toStdString();
}

} // namespace
} // namespace vx::viewer
