// A window for reading a Markdown document, with its headings listed beside it.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QTextBrowser>

namespace vx::window {

class DocumentWindow : public QDialog {
public:
    explicit DocumentWindow(QWidget* parent);

    /// Comes to the front with that text, at the heading `section` or else at the start.
    void present(const QString& title, const QString& markdown, const QString& section);

private:
    void scrollTo(const QListWidgetItem* heading);

    QListWidget* contents_;
    QTextBrowser* text_;
};

} // namespace vx::window
