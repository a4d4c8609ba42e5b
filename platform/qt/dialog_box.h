// The widget of a dialog, built from its template. Only the GUI thread touches it.
#pragma once

#include <QDialog>
#include <functional>
#include <map>

#include "platform/qt/canvas_view.h"
#include "platform/window/dialog.h"

namespace vx::window {

class DialogBox : public QDialog {
public:
    /// `onCommand` hears of buttons, of changed selections, and of Esc and the close button.
    DialogBox(const DialogTemplate& layout, std::function<void(int)> onCommand, QWidget* parent);

    /// Null when there is no such control.
    QWidget* control(int id) const;
    void setText(int id, const QString& text);
    QString text(int id) const;
    void setEntries(int id, const QStringList& entries, int selected);
    /// -1 when nothing is selected.
    int selection(int id) const;

    /// Makes the view the dialog's content, with the buttons below it, and puts it at that pixel of the screen.
    void showOnly(CanvasView* view, QPoint onScreen);

    /// The id of the button that Enter presses.
    int defaultCommand() const { return defaultCommand_; }
    /// What the dialog says, for a reader without a screen.
    std::string plainText() const;

    /// Nobody hears of its commands any more.
    void mute() {
        onCommand_ = [](int) {};
    }

    void reject() override { onCommand_(cancelCommand); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeControl(const Control& control);
    QRect toPixels(int x, int y, int width, int height) const;

    std::function<void(int)> onCommand_;
    std::map<int, QWidget*> controls_;
    CanvasView* view_ = nullptr;
    int defaultCommand_ = cancelCommand;
};

} // namespace vx::window
