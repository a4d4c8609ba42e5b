// The viewer's window: the pages, a tool bar, and the ear for lists that other programs hand over.
#pragma once

#include "companions/viewer/desktop/page_view.h"
#include "platform/os/peers.h"

#include <QLabel>
#include <QMainWindow>
#include <QSocketNotifier>
#include <memory>

namespace vx::viewer {

class ViewerWindow : public QMainWindow {
public:
    explicit ViewerWindow(Report report);

    /// Prints without asking; the status bar says where.
    void printNow();

private:
    void addCommands();
    void listenForLists();
    void takeMessages();
    void showPlace();
    void askAndPrint();
    void askAndSave();
    /// Runs a command and shows its failure.
    void attempt(const std::function<void()>& command);

    // Owned by the window.
    PageView* view_;
    QLabel* place_;

    // Only the first viewer of an installation has these.
    std::optional<os::SharedArea> handOver_;
    std::optional<os::Mailbox> mailbox_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

/// A box with the caption "Fehler".
void showError(QWidget* parent, const std::string& text);

} // namespace vx::viewer
