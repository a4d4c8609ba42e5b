// The main window of the Qt back end.
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <map>

#include "base/error.h"
#include "platform/qt/conversions.h"
#include "platform/qt/document_window.h"
#include "platform/qt/input_view.h"
#include "platform/qt/session.h"

namespace vx::window {
namespace {

/// The widget; only the GUI thread touches it.
class Frame : public QWidget {
public:
    Frame(Session& session, const WindowSetup& setup, EventQueue& events)
        : events_(events), view_(new InputView(session.gui, setup, session.typeface, events, this)) {
        setWindowTitle(toQt(setup.title));
        if (setup.icon)
            QApplication::setWindowIcon(toQt(*setup.icon));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->setMenuBar(makeMenuBar(setup.menus));
        layout->addWidget(view_);
        // Comes after the layout is filled, because the size hint is computed from the menu bar
        // and the view. The centring below needs the final size.
        setFixedSize(sizeHint());
        view_->setFocus();

        const QRect room = screen()->availableGeometry();
        // Centres the window: 1000 pixels of room and a width of 800 give an offset of 100. For a
        // width of 1200 the difference is clamped to 0, which keeps the top left corner on the
        // screen.
        move(room.topLeft() + QPoint(std::max(0, room.width() - width()), std::max(0, room.height() - height())) / 2);
        // Ticks join the same queue as keys and mouse events, and they run from construction on,
        // even while the window is hidden.
        connect(&clock_, &QTimer::timeout, this, [this] { events_.push(TickEvent{}); });
        clock_.start(tickPeriod);
    }

    InputView& view() { return *view_; }

    void appear() {
        show();
        activateWindow();
    }

    void enableMenuItem(int command, bool enabled) {
        // The check matters: operator[] would insert a null action for an unknown command, and the
        // call would go through it.
        if (items_.contains(command))
            items_[command]->setEnabled(enabled);
    }

    DocumentWindow& documentWindow() {
        // Created on first use and then reused. The frame is its parent and deletes it.
        if (!document_) {
            document_ = new DocumentWindow(this);
            connect(document_, &QDialog::finished, this, &QWidget::activateWindow);
        }
        return *document_;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Ignoring the event keeps the window open. The program learns of the wish through the
        // queue, and the frame goes only when QtWindow is destroyed.
        event->ignore();
        events_.push(CloseEvent{});
    }

private:
    // The captions only name the shortcuts. The keys themselves reach the program like any other, and so fire once.
    QMenuBar* makeMenuBar(std::span<const Menu> menus) {
        auto* bar = new QMenuBar(this);
        bar->setNativeMenuBar(false);
        for (const Menu& menu : menus) {
            QMenu* popup = bar->addMenu(toQt(menu.caption));
            // An empty caption makes a separator. items_ holds one action per command: if two
            // items share a command, both push it, but enableMenuItem reaches only the later one.
            for (const MenuItem& item : menu.items) {
                if (item.caption.empty())
                    popup->addSeparator();
                else
                    items_[item.command] = popup->addAction(
                        toQt(item.caption), this, [this, command = item.command] { events_.push(MenuEvent{command}); });
            }
        }
        // Opens the first menu. With no menus value(0) yields null, so no entry becomes active.
        new QShortcut(Qt::Key_F10, this, [bar] { bar->setActiveAction(bar->actions().value(0)); });
        return bar;
    }

    EventQueue& events_;
    InputView* view_;
    DocumentWindow* document_ = nullptr;
    std::map<int, QAction*> items_;
    QTimer clock_;
};

/// The program's side of the frame.
class QtWindow : public Window {
public:
    QtWindow(Session& session, const WindowSetup& setup) : session_(session), visible_(setup.visible) {
        // Must precede the frame, whose view takes the session's typeface when it is built.
        session_.typeface = makeQtTypeface(setup.font);
        // call() finishes before the constructor returns, so frame_ is set for every later method
        // and the captured references stay valid.
        session_.gui.call([&] {
            frame_ = std::make_unique<Frame>(session_, setup, events_);
            session_.mainView = &frame_->view();
            session_.stack.push_back(frame_.get());
            if (visible_)
                frame_->appear();
        });
    }

    ~QtWindow() override {
        session_.gui.call([this] {
            // The session's pointers are cleared in the same task that deletes the frame, so
            // nothing on the GUI thread can find a deleted widget through them.
            session_.mainView = nullptr;
            std::erase(session_.stack, frame_.get());
            frame_.reset();
        });
    }

    Canvas& canvas() override { return frame_->view().canvas(); }

    // A hidden window appears now: nobody could answer it otherwise.
    std::optional<Event> waitEvent(Timeout timeout) override {
        // Only an endless wait is refused. One with a timeout still goes ahead without a display.
        if (session_.audience == Audience::Nobody && !timeout)
            throw Error(
                "Das Programm wartet auf eine Eingabe, aber es gibt keine Anzeige (DISPLAY ist nicht gesetzt).");
        // The exchange makes this happen once, on the first wait of a window that was set up
        // hidden.
        if (!std::exchange(visible_, true))
            session_.gui.post([this] { frame_->appear(); });
        // Posted before this thread blocks; after the wait it would come one event too late.
        session_.gui.post([this] { frame_->view().showChanges(); });
        return events_.wait(timeout);
    }

    void enableMenuItem(int command, bool enabled) override {
        // Captured by value, because post() does not wait and the arguments may be gone when the
        // task runs.
        session_.gui.post([=, this] { frame_->enableMenuItem(command, enabled); });
    }

    void movePointer(Point to) override {
        session_.gui.post([=, this] { frame_->view().movePointer(to); });
    }

    void showDocument(std::string_view title, std::string_view markdown, std::string_view section) override {
        // Here call() waits, so the string views can be captured by reference.
        session_.gui.call([&] { frame_->documentWindow().present(toQt(title), toQt(markdown), toQt(section)); });
    }

private:
    Session& session_;
    bool visible_;
    // Declared before frame_ and so destroyed after it: the frame holds a reference to this queue
    // and its timer pushes into it.
    EventQueue events_;
    std::unique_ptr<Frame> frame_;
};

} // namespace

std::unique_ptr<Window> openQtWindow(Session& session, const WindowSetup& setup) {
    return std::make_unique<QtWindow>(session, setup);
}

} // namespace vx::window
