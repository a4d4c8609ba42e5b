// A window for reading a Markdown document.
#include "platform/qt/document_window.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextTable>

namespace vx::window {
namespace {

constexpr QSize firstSize{900, 640};
constexpr int contentsWidth = 230;
constexpr int pageMargin = 16;
constexpr int spaceAboveHeading = 18;
constexpr int blockNumberRole = Qt::UserRole;

/// Markdown tables come with double lines and no room around the text.
void tidyTables(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorder(0);
            format.setCellPadding(4);
            format.setTopMargin(pageMargin / 2.0);
            format.setBottomMargin(pageMargin / 2.0);
            table->setFormat(format);
        }
}

} // namespace

DocumentWindow::DocumentWindow(QWidget* parent)
    : QDialog(parent), contents_(new QListWidget(this)), text_(new QTextBrowser(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(contents_);
    layout->addWidget(text_);
    contents_->setFixedWidth(contentsWidth);
    contents_->setSpacing(2);
    text_->setOpenLinks(false);
    text_->document()->setDocumentMargin(pageMargin);
    resize(firstSize);
    connect(contents_, &QListWidget::currentItemChanged, this, &DocumentWindow::scrollTo);
    connect(contents_, &QListWidget::itemClicked, this, &DocumentWindow::scrollTo);
}

void DocumentWindow::present(const QString& title, const QString& markdown, const QString& section) {
    setWindowTitle(title);
    contents_->clear();
    text_->setMarkdown(markdown);
    tidyTables(*text_->document());
    QListWidgetItem* wanted = nullptr;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0)
            continue;
        format.setTopMargin(spaceAboveHeading);
        QTextCursor(block).setBlockFormat(format);
        const QString indent(4 * std::max(format.headingLevel() - 2, 0), ' ');
        auto* heading = new QListWidgetItem(indent + block.text(), contents_);
        heading->setData(blockNumberRole, block.blockNumber());
        if (!wanted && block.text() == section)
            wanted = heading;
    }
    show();
    raise();
    activateWindow();
    text_->setFocus();
    contents_->setCurrentItem(wanted ? wanted : contents_->item(0));
}

void DocumentWindow::scrollTo(const QListWidgetItem* heading) {
    if (!heading)
        return;
    const QTextDocument& document = *text_->document();
    const QTextBlock block = document.findBlockByNumber(heading->data(blockNumberRole).toInt());
    document.pageCount(); // finishes the layout, and with it the scroll bar's range
    text_->verticalScrollBar()->setValue(qRound(document.documentLayout()->blockBoundingRect(block).top()) -
                                         pageMargin);
}

} // namespace vx::window
