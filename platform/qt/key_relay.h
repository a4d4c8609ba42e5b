// Saves the keys that reach a dialog after it has been answered: "Enter, 125" must not store 25.
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>

namespace vx::window {

/// Belongs to a dialog, and sees its keys before its widgets do.
class KeyRelay : public QObject {
public:
    /// The dialog has been shown.
    explicit KeyRelay(QWidget& dialog);

    /// Keeps the keys from now on, while the program considers the answer.
    void hold() { holding_ = true; }
    /// The dialog goes on, and gets the keys kept.
    void resume();
    /// The dialog is over. The keys kept, and those still on their way to it, go to `heir`.
    void passTo(QWindow* heir);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replay(QWindow& window);

    QWindow& own_;
    QPointer<QWindow> heir_;
    bool holding_ = false;
    std::deque<std::unique_ptr<QKeyEvent>> kept_;
};

} // namespace vx::window
