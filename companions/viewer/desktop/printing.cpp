// A report on paper and as PDF.
#include "companions/viewer/desktop/printing.h"

#include "companions/viewer/desktop/page_painter.h"
#include "companions/viewer/pages/paper.h"
#include "platform/os/files.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <algorithm>

namespace vx::viewer {

namespace {

constexpr const char* creator = "Vestrix PK";

/// The indices of the pages in `ranges`; all of them when there are no ranges.
std::vector<int> pagesIn(const QPageRanges& ranges, const Report& report) {
    std::vector<int> indices;
    // Page ranges count from 1, the report's pages from 0.
    for (int index = 0; index < std::ssize(report.pages); ++index)
        if (ranges.isEmpty() || ranges.contains(index + 1))
            indices.push_back(index);
    return indices;
}

/// The device's origin must be the corner of its paper, which may be of any size.
void paintPages(QPagedPaintDevice& device, const Report& report, const std::vector<int>& indices) {
    QPainter painter;
    bool sound = painter.begin(&device);
    // The largest sheet of A4 proportions that fits the device. On other paper it stays at the top
    // left corner, and the rest remains empty.
    const QSizeF sheet =
        QSizeF(paper::width, paper::height).scaled(device.width(), device.height(), Qt::KeepAspectRatio);
    for (std::size_t done = 0; sound && done < indices.size(); ++done) {
        // Beginning to paint already opens the first page. A new one is asked for only before each
        // further page, so no blank page follows the last.
        sound = done == 0 || device.newPage();
        paintPage(painter, QRectF(QPointF(), sheet), report, indices[done]);
    }
    if (!sound || !painter.end())
        throw Error("Die Liste konnte nicht gedruckt werden.");
}

std::string dosPdfPathOf(const Report& report) {
    return report.location.directory + report.location.pdfName;
}

} // namespace

std::string pdfOf(const Report& report) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Without margins, the writer's origin is the corner of the paper, as `paintPages` requires.
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    writer.setTitle(QString::fromStdString(report.title()));
    writer.setCreator(creator);
    paintPages(writer, report, pagesIn({}, report));
    // The painter has ended by now, so the buffer holds the complete document.
    return buffer.data().toStdString();
}

void preparePrinter(QPrinter& printer, const Report& report) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Moves the origin from the corner of the printable area to that of the paper, as `paintPages`
    // requires.
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(report.title()));
    printer.setCreator(creator);
    if (printer.printerName().isEmpty())
        printer.setOutputFileName(pdfPathOf(report));
}

void print(QPrinter& printer, const Report& report) {
    // Nothing is left when the chosen range lies behind the end, such as pages 8 to 9 of a list
    // with 5. The message then names the real number.
    std::vector<int> indices = pagesIn(printer.pageRanges(), report);
    if (indices.empty())
        throw Error("Die Liste hat nur " + std::to_string(report.pages.size()) + " Seite(n).");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(indices);
    paintPages(printer, report, indices);
    // A printer can report an error even though all painting calls succeeded, so its state is
    // asked for separately at the end.
    if (printer.printerState() == QPrinter::Error)
        throw Error("Der Drucker meldet einen Fehler.");
}

std::string printAtOnce(const Report& report) {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) {
        // The file is written by its DOS path, whereas the message names the host path, where the
        // user will find it.
        os::replaceFile(dosPdfPathOf(report), pdfOf(report));
        return "Kein Standarddrucker - gespeichert als " + pdfPathOf(report).toStdString();
    }
    QPrinter printer(standard, QPrinter::HighResolution);
    // The printer has a name here, so `preparePrinter` does not redirect it to a file.
    preparePrinter(printer, report);
    print(printer, report);
    return "Gedruckt auf " + standard.printerName().toStdString();
}

QString pdfPathOf(const Report& report) {
    return QString::fromStdString(os::hostPath(dosPdfPathOf(report)).string());
}

} // namespace vx::viewer
