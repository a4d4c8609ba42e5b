// The main window's canvas view: Qt's key and mouse events as ours.
#include "platform/qt/input_view.h"

#include <QCursor>
#include <QtMath>

namespace vx::window {
namespace {

// Turns Qt's key, input-method and mouse events into the program's own events and pushes them on a
// shared queue. InputView::event passes each event to heldKeys_ first, then sends key presses
// through translate and mouse events through takeMouse and actionOf; types it does not handle go
// on to CanvasView. movePointer works the other way: it moves the pointer and leaves the target in
// movedTo_, so that takeMouse can drop the move event this causes.
constexpr std::pair<Qt::Key, Key> namedKeys[] = {{Qt::Key_Return, Key::Enter},  {Qt::Key_Enter, Key::Enter},
                                                 {Qt::Key_Escape, Key::Escape}, {Qt::Key_Tab, Key::Tab},
                                                 {Qt::Key_Backtab, Key::Tab},   {Qt::Key_Backspace, Key::Backspace},
                                                 {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
                                                 {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
                                                 {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
                                                 {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
                                                 {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete},
                                                 {Qt::Key_F1, Key::F1},         {Qt::Key_F11, Key::F11},
                                                 {Qt::Key_F12, Key::F12}};

std::optional<KeyEvent> translate(const QKeyEvent& event) {
    KeyEvent key{.control = event.modifiers().testFlag(Qt::ControlModifier),
                 .alt = event.modifiers().testFlag(Qt::AltModifier)};
    // Named keys are settled before the text is looked at, so Enter or Tab never arrives as a
    // character, and they keep their Control and Alt flags.
    for (const auto& [qtKey, ours] : namedKeys)
        if (event.key() == qtKey) {
            key.key = ours;
            return key;
        }
    const QList<uint> text = event.text().toUcs4();
    const bool printable = text.size() == 1 && QChar::isPrint(text.front());
    // With Control, Alt and the text "@", both flags are cleared and '@' is stored. Left set,
    // Control would make the next test refuse the text.
    if (key.control && key.alt && printable) // how remote desktops send AltGr
        key.control = key.alt = false;
    // While Control is down the letter comes from the key code, not from the text: Ctrl+C gives
    // 'a' + 2 = 'c', with or without Shift. A lone Shift or Ctrl+5 ends in nullopt.
    if (printable && !key.control)
        key.character = text.front();
    else if (key.control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        key.character = U'a' + (event.key() - Qt::Key_A);
    else
        return std::nullopt;
    return key;
}

std::optional<MouseAction> actionOf(const QMouseEvent& event) {
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    // Moves come first because Qt names no single button for them. Drag needs the left button
    // alone; with left and right both down it is a Move.
    if (event.type() == QEvent::MouseMove)
        return event.buttons() == Qt::LeftButton ? MouseAction::Drag : MouseAction::Move;
    if (event.button() == Qt::LeftButton)
        return pressed ? MouseAction::LeftDown : MouseAction::LeftUp;
    if (event.button() == Qt::RightButton)
        return pressed ? MouseAction::RightDown : MouseAction::RightUp;
    return std::nullopt;
}

} // namespace

InputView::InputView(GuiThread& gui, const WindowSetup& setup, std::shared_ptr<Typeface> typeface, EventQueue& events,
                     QWidget* parent)
    : CanvasView(gui, setup.size, setup.grid, std::move(typeface), parent), events_(events) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled); // for umlauts made with a dead key or the compose key
    setInputMethodHints(Qt::ImhNoPredictiveText);
}

// Keys are taken here, before the focus chain gets Tab and the menu bar Alt. The second press of a double click is
// not taken: it would hit whatever the first one uncovered.
bool InputView::event(QEvent* event) {
    // Called exactly once per event and before the switch: releases and focus changes must reach
    // it too, and asking twice about one press would report a repeat.
    const bool repeated = heldKeys_.isRepeat(*event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // An accepted override makes Qt deliver the key as a plain KeyPress instead of trying
        // shortcuts. F10 is left out, so the frame's shortcut for the menu bar can still fire.
        event->setAccepted(static_cast<QKeyEvent*>(event)->key() != Qt::Key_F10);
        return true;
    case QEvent::KeyPress:
        if (std::optional<KeyEvent> key = translate(*static_cast<QKeyEvent*>(event))) {
            key->repeated = repeated;
            events_.push(*key);
        }
        return true;
    case QEvent::InputMethod:
        // Composed text comes as a committed string, possibly of several characters, and each
        // becomes its own key event. Text still being composed is ignored.
        for (const char32_t character : static_cast<QInputMethodEvent*>(event)->commitString().toUcs4())
            events_.push(KeyEvent{.character = character});
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        takeMouse(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return CanvasView::event(event);
    }
}

void InputView::takeMouse(const QMouseEvent& event) {
    // Floor, not truncation: -0.5 becomes -1, which is outside the view, instead of 0.
    const Point position{qFloor(event.position().x()), qFloor(event.position().y())};
    // The exchange clears movedTo_ on every mouse event, so at most one move is dropped. After
    // movePointer to (40, 30), a move to (40, 30) is swallowed, while a press there or a move to
    // (41, 30) passes.
    const bool ownMove = std::exchange(movedTo_, std::nullopt) == position && event.type() == QEvent::MouseMove;
    if (const std::optional<MouseAction> action = actionOf(event); action && !ownMove)
        events_.push(MouseEvent{*action, position});
}

void InputView::movePointer(Point to) {
    if (!underMouse())
        return;
    // Set before the pointer moves, so the position is known when the move event arrives. It stays
    // unset on the early return, where no such event would follow.
    movedTo_ = to;
    QCursor::setPos(mapToGlobal(QPoint(to.x, to.y)));
}

} // namespace vx::window
