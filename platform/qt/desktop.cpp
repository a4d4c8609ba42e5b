// The Qt back end, and the two threads of a program on the desktop.
#include "platform/qt/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <cstdlib>
#include <thread>

#include "platform/qt/application.h"
#include "platform/qt/conversions.h"
#include "platform/qt/session.h"

namespace vx::window {
namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                           QMessageBox::Critical};
    return icons[static_cast<int>(icon)];
}

/// Reports its answer, and leaves the closing to the session.
class MessageBox : public QMessageBox {
public:
    MessageBox(const Message& message, QWidget* parent)
        : QMessageBox(toQt(message.icon), window::toQt(message.caption), window::toQt(message.text), Ok, parent) {
        setTextFormat(Qt::PlainText);
        button(Ok)->setIcon({}); // like the buttons of our dialogs
        findChild<QDialogButtonBox*>()->disconnect(this);
        connect(button(Ok), &QAbstractButton::clicked, this, &QDialog::accept);
    }

    void done(int) override {
        keys->hold();
        if (!std::exchange(done_, true))
            answered.set_value();
    }

    KeyRelay* keys = nullptr;
    std::promise<void> answered;

private:
    bool done_ = false;
};

class QtBackend : public Backend {
public:
    explicit QtBackend(Session& session) : session_(session) {
        QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &listener_, [this] { hasText_.reset(); });
    }

    // Offscreen there is no screen whose size should be stored in anybody's settings.
    Size screenSize() override {
        if (session_.audience != Audience::User)
            return {};
        return session_.gui.call([] { return fromQt(QApplication::primaryScreen()->geometry()).size(); });
    }

    std::unique_ptr<Window> openWindow(const WindowSetup& setup) override { return openQtWindow(session_, setup); }

    std::unique_ptr<Dialog> createDialog(const DialogTemplate& layout) override {
        return createQtDialog(session_, layout);
    }

    void showMessage(const Message& message) override {
        if (session_.audience != Audience::User)
            return printMessage(message);
        std::unique_ptr<MessageBox> box;
        std::future<void> answer = session_.gui.call([&] {
            box = std::make_unique<MessageBox>(message, session_.topmost());
            box->keys = &session_.openModal(*box);
            return box->answered.get_future();
        });
        answer.wait();
        session_.gui.call([&] {
            KeyRelay& keys = *box->keys;
            session_.closeModal(std::move(box), keys);
        });
    }

    std::optional<std::string> clipboardText() override {
        const std::string text = session_.gui.call([] { return QApplication::clipboard()->text().toStdString(); });
        return text.empty() ? std::nullopt : std::optional(text);
    }

    // The clipboard's owner may be slow to answer, or hang: it is asked once for each change.
    bool clipboardHasText() override {
        return session_.gui.call([this] {
            if (!hasText_) {
                const QMimeData* const contents = QApplication::clipboard()->mimeData();
                hasText_ = contents && contents->hasText();
            }
            return *hasText_;
        });
    }

    bool setClipboardText(std::string_view text) override {
        session_.gui.call([&] { QApplication::clipboard()->setText(window::toQt(text)); });
        return true;
    }

    void beep() override { session_.gui.post(QApplication::beep); }

    void pause(std::chrono::milliseconds duration) override {
        if (session_.audience == Audience::User)
            std::this_thread::sleep_for(duration);
    }

private:
    Session& session_;
    std::optional<bool> hasText_; // only the GUI thread touches it
    QObject listener_;
};

/// An exception that gets this far is a fault of ours. The user should still hear of it.
int runReportingFaults(const std::function<int()>& program) {
    try {
        return program();
    } catch (const std::exception& fault) {
        showMessage({"Fehler", std::string("Interner Fehler, das Programm wird beendet:\n") + fault.what(),
                     MessageIcon::Error});
        return EXIT_FAILURE;
    }
}

} // namespace

int runOnDesktop(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& program) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    const Application application(argv[0]);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool seen = application.visible();
    Session session(seen ? Audience::User : hasDisplay() ? Audience::Offscreen : Audience::Nobody);
    QtBackend qt(session);
    const BackendScope scope(qt);

    int status = EXIT_FAILURE;
    bool ended = false;
    std::thread programThread([&] {
        status = runReportingFaults([&] { return program(arguments); });
        session.gui.post([&] {
            ended = true;
            QApplication::exit();
        });
    });
    while (!ended) // the desktop's wish to quit must not leave the program without its GUI thread
        QApplication::exec();
    programThread.join();
    return status;
}

} // namespace vx::window
