// The viewer's window.
#include "companions/viewer/desktop/viewer_window.h"

#include "base/code_page.h"
#include "base/error.h"
#include "companions/viewer/desktop/printing.h"
#include "suite/services/peer_names.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace vx::viewer {

// Both widgets are created without a parent. `setCentralWidget` and `addPermanentWidget` hand them
// to the window, which deletes them.
ViewerWindow::ViewerWindow(Report report) : view_(new PageView(std::move(report))), place_(new QLabel) {
    setCentralWidget(view_);
    setContextMenuPolicy(Qt::NoContextMenu);
    statusBar()->addPermanentWidget(place_);
    // Tells the window of later changes only, so `showPlace` is also called once at the end of the
    // setup.
    view_->onChange = [this] { showPlace(); };
    view_->setFocus();
    addCommands();
    listenForLists();
    showPlace();
    // An A4 sheet at its true size, as far as the screen allows.
    resize(QSize(880, 1240).boundedTo(screen()->availableSize() * 0.9));
}

void ViewerWindow::addCommands() {
    QToolBar* bar = addToolBar("Befehle");
    bar->setMovable(false);
    // Each command runs through `attempt`, because an exception must not escape into Qt's event
    // loop. The action takes a copy of `command`, since the parameter is gone by the time the user
    // clicks.
    const auto add = [&](const QString& label, const QList<QKeySequence>& keys, const QString& keyName, auto command) {
        QAction* action = bar->addAction(label, this, [this, command] { attempt(command); });
        action->setShortcuts(keys);
        action->setToolTip(keyName);
    };
    add("Drucken …", {QKeySequence::Print}, "Strg+P", [this] { askAndPrint(); });
    add("Als PDF speichern …", {QKeySequence::Save}, "Strg+S", [this] { askAndSave(); });
    bar->addSeparator();
    add("Größer", {QKeySequence::ZoomIn, Qt::Key_Plus}, "+", [this] { view_->zoomBy(1); });
    add("Kleiner", {QKeySequence::ZoomOut, Qt::Key_Minus}, "-", [this] { view_->zoomBy(-1); });
    add("Seitenbreite", {Qt::Key_B}, "B", [this] { view_->fitWidth(); });
    add("Ganze Seite", {Qt::Key_G}, "G", [this] { view_->fitPage(); });
    bar->addSeparator();
    add("Schließen", {Qt::Key_Escape, Qt::CTRL | Qt::Key_W}, "Esc", [this] { close(); });
}

void ViewerWindow::listenForLists() {
    // Without a mailbox the window still shows, prints and saves its own report, but takes over no
    // lists.
    mailbox_ = os::Mailbox::open(viewerPeer);
    if (!mailbox_)
        return;
    handOver_ = os::SharedArea::create(viewerArea, viewerAreaSize);
    // The notifier watches a descriptor that belongs to the mailbox. It is declared after
    // `mailbox_` in the class and so is destroyed before it; keep that order.
    notifier_ = std::make_unique<QSocketNotifier>(mailbox_->descriptor(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { attempt([this] { takeMessages(); }); });
}

void ViewerWindow::takeMessages() {
    // Takes all waiting messages, since one activation may stand for several. Each brings the
    // window to the front, whatever it says.
    while (const auto message = mailbox_->receive()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        if (message == showListMessage && handOver_) {
            // The area has a fixed size, so the name is cut at its NUL before it is converted to
            // the DOS code page.
            const std::string text = handOver_->read(listNameOffset, viewerAreaSize - listNameOffset);
            // The new report is loaded completely before `setReport` is called. If loading fails,
            // the old one stays in view and `attempt` shows the reason.
            view_->setReport(loadReport(locateHandedOverList(windowsToDos(untilNul(text)))));
            // The message may still tell where the previous list was printed or saved.
            statusBar()->clearMessage();
        }
    }
}

// Runs on every scroll and zoom through `onChange`, so it should stay cheap.
void ViewerWindow::showPlace() {
    setWindowTitle(QString::fromStdString(view_->report().title() + " - Vestrix PK"));
    place_->setText(QString("Blatt %1 von %2      %3 %")
                        .arg(view_->currentPage() + 1)
                        .arg(view_->report().pages.size())
                        .arg(qRound(view_->zoom() * 100)));
}

void ViewerWindow::printNow() {
    attempt([this] { statusBar()->showMessage(QString::fromStdString(printAtOnce(view_->report()))); });
}

void ViewerWindow::askAndPrint() {
    // Another list may be handed over while the dialog is open.
    const Report report = view_->report();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintDialog dialog(&printer, this);
    // Limits the dialog to pages that exist; `print` still checks the chosen range itself.
    dialog.setMinMax(1, static_cast<int>(report.pages.size()));
    if (dialog.exec() == QDialog::Accepted)
        print(printer, report);
}

void ViewerWindow::askAndSave() {
    // A copy for the same reason as in `askAndPrint`: the dialog keeps handling events, so
    // `takeMessages` could replace the report meanwhile.
    const Report report = view_->report();
    QFileDialog dialog(this, "Als PDF speichern", pdfPathOf(report), "PDF-Dateien (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without an ending.
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The user's choice may lie outside the installation's drives.
    QSaveFile file(dialog.selectedFiles().value(0));
    // `QSaveFile` writes to a temporary file and replaces the target only in `commit`. If an
    // earlier step fails, an existing file keeps its contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(pdfOf(report))) < 0 || !file.commit())
        throw Error((file.fileName() + " kann nicht geschrieben werden: " + file.errorString()).toStdString());
    statusBar()->showMessage("Gespeichert als " + file.fileName());
}

// Catches `Error` only; an exception of another type passes through.
void ViewerWindow::attempt(const std::function<void()>& command) {
    try {
        command();
    } catch (const Error& error) {
        showError(this, error.what());
    }
}

void showError(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, "Fehler", QString::fromStdString(text), QMessageBox::Ok, parent);
    // Without this, Qt could take angle brackets in a message or a file name for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace vx::viewer
