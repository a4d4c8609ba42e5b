// A dialog of the Qt back end, as the program's thread sees it.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "platform/qt/conversions.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/session.h"

namespace vx::window {
namespace {

// Lets the program's thread drive a DialogBox that lives on the GUI thread. The methods send their
// widget work through onGui and wait for its result; commands come back the other way, from the
// box through takeCommand into commands_, where waitCommand picks them up. keys_ is null until the
// first waitCommand makes the box modal. From then on each command holds back further keys, the
// next waitCommand releases them to the box, and the destructor hands what is left to the window
// below.
class QtDialog : public Dialog {
public:
    QtDialog(Session& session, const DialogTemplate& layout) : session_(session) {
        // session_.topmost() is read inside the task because the window stack belongs to the GUI
        // thread. It is null when no window is open.
        onGui([&] {
            box_ = std::make_unique<DialogBox>(
                layout, [this](int id) { takeCommand(id); }, session_.topmost());
        });
    }

    ~QtDialog() override {
        onGui([this] {
            box_->mute();
            // closeModal takes over the box and keeps it hidden for late keys, so the reset below
            // then finds nothing. A box that never became modal is destroyed by that reset, still
            // on the GUI thread.
            if (keys_)
                session_.closeModal(std::move(box_), *keys_);
            box_.reset();
        });
    }

    void setTitle(std::string_view title) override {
        onGui([&] { box_->setWindowTitle(toQt(title)); });
    }

    void setText(int control, std::string_view text) override {
        onGui([&] { box_->setText(control, toQt(text)); });
    }

    std::string text(int control) const override {
        return onGui([&] { return box_->text(control).toStdString(); });
    }

    void setEnabled(int control, bool enabled) override {
        withControl(control, [=](QWidget& widget) { widget.setEnabled(enabled); });
    }

    void setFocus(int control) override {
        withControl(control, [](QWidget& widget) { widget.setFocus(); });
    }

    void setEntries(int control, const std::vector<std::string>& entries, std::optional<int> selected) override {
        onGui([&] {
            QStringList texts;
            for (const std::string& entry : entries)
                texts << toQt(entry);
            // No selection travels as -1; selection() turns a negative index back into nullopt.
            box_->setEntries(control, texts, selected.value_or(-1));
        });
    }

    std::optional<int> selection(int control) const override {
        const int index = onGui([&] { return box_->selection(control); });
        return index < 0 ? std::nullopt : std::optional(index);
    }

    void showIcon(const Icon& icon, Point at) override {
        onGui([&] {
            auto* picture = new QLabel(box_.get());
            picture->setPixmap(toQt(icon));
            picture->setGeometry(at.x, at.y, Icon::side, Icon::side);
            // Qt keeps a child hidden when it is added to a parent that is already visible, hence
            // the explicit show. The box owns the label.
            picture->show();
        });
    }

    Canvas& coverWithCanvas(Rect area) override {
        return *onGui([&] {
            CanvasView* const main = session_.mainView;
            // Takes the cell size of the main canvas, if there is one, so that text in both has
            // the same size.
            const TextGrid grid = main ? TextGrid{main->canvas().grid().cell} : TextGrid{};
            auto* view = new CanvasView(session_.gui, area.size(), grid, session_.typeface, box_.get());
            const QPoint topLeft(area.left, area.top);
            // The area is given in the main view's coordinates and must be mapped to the screen.
            // The view is a child of the box, so the returned canvas must not be used once the
            // dialog is gone.
            box_->showOnly(view, main ? main->mapToGlobal(topLeft) : topLeft);
            return &view->canvas();
        });
    }

    Rect frame() const override {
        return onGui([this] { return fromQt(box_->frameGeometry()); });
    }

    Rect parentFrame() const override {
        return onGui([this] {
            const QWidget* const parent = box_->parentWidget();
            return fromQt(parent ? parent->frameGeometry() : box_->screen()->geometry());
        });
    }

    void moveTo(Point topLeft) override {
        onGui([&] { box_->move(topLeft.x, topLeft.y); });
    }

    void show() override {
        onGui([this] { box_->show(); });
    }

    int waitCommand() override {
        // With nobody to answer, the text is printed and the default command returned at once. The
        // box does not become modal, and keys_ stays null.
        if (session_.audience != Audience::User)
            return onGui([this] {
                printMessage({box_->windowTitle().toStdString(), box_->plainText()});
                return box_->defaultCommand();
            });
        onGui([this] {
            if (!keys_)
                keys_ = &session_.openModal(*box_);
            // On the first wait nothing is held yet. Later this replays the keys typed since the
            // last command, and one of them may already trigger the next command.
            keys_->resume();
        });
        // Kept outside onGui: waiting there would block the thread that has to deliver the
        // command. std::get relies on takeCommand pushing nothing but MenuEvents.
        return std::get<MenuEvent>(commands_.wait(std::nullopt).value()).command;
    }

private:
    template <typename Task>
    std::invoke_result_t<Task> onGui(Task task) const {
        // The tasks capture locals by reference, which works because call() returns their result
        // and so outlasts them.
        return session_.gui.call(std::move(task));
    }

    void withControl(int control, const std::function<void(QWidget&)>& change) {
        onGui([&] {
            // An id without a control is ignored.
            if (QWidget* const widget = box_->control(control))
                change(*widget);
        });
    }

    void takeCommand(int id) {
        // Before the box is modal nobody waits for a command, so it is just hidden and the id
        // dropped.
        if (!keys_)
            return box_->hide();
        // Hold first, then push: the program's thread may wake at once, and keys from here on must
        // wait for its decision.
        keys_->hold();
        commands_.push(MenuEvent{id});
    }

    Session& session_;
    EventQueue commands_;
    std::unique_ptr<DialogBox> box_;
    KeyRelay* keys_ = nullptr; // once the dialog is modal
};

} // namespace

std::unique_ptr<Dialog> createQtDialog(Session& session, const DialogTemplate& layout) {
    return std::make_unique<QtDialog>(session, layout);
}

} // namespace vx::window
