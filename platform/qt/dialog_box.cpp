// The widget of a dialog, built from its template.
#include "platform/qt/dialog_box.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "base/text.h"
#include "platform/qt/conversions.h"

namespace vx::window {
namespace {

/// The pixels from the label's left edge to the next control beside it, or to the edge of what surrounds it.
int roomFor(const QLabel& label) {
    constexpr int gap = 4;
    int edge = label.parentWidget()->width();
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = other->geometry();
        if (other == &label || other->isWindow() || !other->isVisibleTo(label.parentWidget()) ||
            place.bottom() < label.y() || place.top() > label.geometry().bottom())
            continue;
        if (place.left() > label.x())
            edge = std::min(edge, place.left());
        else if (qobject_cast<const QGroupBox*>(other) && place.contains(label.pos()))
            edge = std::min(edge, place.right());
    }
    return edge - gap - label.x();
}

/// Grows a label whose text the template left too little room for: to the right, then downward.
void fitLabel(QLabel& label) {
    if (!label.alignment().testFlag(Qt::AlignLeft))
        return;
    label.setWordWrap(false);
    const int wanted = label.sizeHint().width();
    const int width = std::max(label.width(), std::min(wanted, roomFor(label)));
    label.setWordWrap(wanted > width);
    label.resize(width, std::max(label.height(), wanted > width ? label.heightForWidth(width) : 0));
}

QLabel* makeLabel(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // project names and the like are no markup
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

DialogBox::DialogBox(const DialogTemplate& layout, std::function<void(int)> onCommand, QWidget* parent)
    : QDialog(parent), onCommand_(std::move(onCommand)) {
    setWindowTitle(toQt(layout.title));
    setFixedSize(toPixels(0, 0, layout.size.width, layout.size.height).size());
    for (const Control& control : layout.controls) {
        QWidget* const widget = makeControl(control);
        QRect place = toPixels(control.x, control.y, control.width, control.height);
        if (control.kind == ControlKind::DropDown) // its height in the template is that of the open list
            place.setHeight(widget->sizeHint().height());
        widget->setGeometry(place);
        widget->setVisible(control.visible);
        controls_[control.id] = widget;
    }
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        fitLabel(*label);
}

// A dialog unit is a quarter of the mean letter's width and an eighth of the line's height.
QRect DialogBox::toPixels(int x, int y, int width, int height) const {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const double across = fontMetrics().horizontalAdvance(letters) / (4.0 * static_cast<double>(letters.size()));
    const double down = fontMetrics().height() / 8.0;
    return {qRound(x * across), qRound(y * down), qRound(width * across), qRound(height * down)};
}

QWidget* DialogBox::makeControl(const Control& control) {
    const QString text = toQt(control.text);
    const auto notify = [this, id = control.id] { onCommand_(id); };
    switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, notify);
        if (control.kind == ControlKind::DefaultButton) {
            button->setDefault(true);
            defaultCommand_ = control.id;
        }
        return button;
    }
    case ControlKind::DropDown: {
        auto* list = new QComboBox(this);
        connect(list, &QComboBox::currentIndexChanged, this, notify);
        return list;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(this);
        connect(list, &QListWidget::currentRowChanged, this, notify);
        return list;
    }
    case ControlKind::Separator: {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        return line;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, this);
    case ControlKind::Edit:
        return new QLineEdit(text, this);
    case ControlKind::ProgressBar:
        return new QProgressBar(this);
    default:
        return makeLabel(text, control.kind == ControlKind::CentredLabel ? Qt::AlignHCenter : Qt::AlignLeft, this);
    }
}

QWidget* DialogBox::control(int id) const {
    return controls_.contains(id) ? controls_.at(id) : nullptr;
}

void DialogBox::setText(int id, const QString& text) {
    if (auto* group = qobject_cast<QGroupBox*>(control(id)))
        group->setTitle(text);
    else if (control(id))
        control(id)->setProperty("text", text);
    if (auto* label = qobject_cast<QLabel*>(control(id)))
        fitLabel(*label);
}

QString DialogBox::text(int id) const {
    if (const auto* group = qobject_cast<QGroupBox*>(control(id)))
        return group->title();
    return control(id) ? control(id)->property("text").toString() : QString();
}

void DialogBox::setEntries(int id, const QStringList& entries, int selected) {
    const QSignalBlocker notTheUser(control(id));
    if (auto* dropDown = qobject_cast<QComboBox*>(control(id))) {
        dropDown->clear();
        dropDown->addItems(entries);
        dropDown->setCurrentIndex(selected);
    } else if (auto* list = qobject_cast<QListWidget*>(control(id))) {
        list->clear();
        list->addItems(entries);
        list->setCurrentRow(selected);
    }
}

int DialogBox::selection(int id) const {
    if (const auto* dropDown = qobject_cast<QComboBox*>(control(id)))
        return dropDown->currentIndex();
    const auto* list = qobject_cast<QListWidget*>(control(id));
    return list ? list->currentRow() : -1;
}

void DialogBox::showOnly(CanvasView* view, QPoint onScreen) {
    view_ = view;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQt(view->canvas().pixelAt({})));
    setPalette(colours);

    int width = view->width();
    int height = view->height();
    for (QPushButton* button : findChildren<QPushButton*>()) {
        width = std::max(width, button->width());
        button->move((width - button->width()) / 2, height + button->height() / 4);
        height += button->height() * 3 / 2;
    }

    // An outline sets the dialog off from the mask, whose colour it shares.
    auto* outline = new QFrame(this);
    outline->setFrameShape(QFrame::Box);
    outline->resize(width + 2, height + 2);
    outline->lower();
    view->move(1, 1);
    setFixedSize(outline->size());
    const int lowestTop = screen()->availableGeometry().bottom() - height;
    setGeometry({QPoint(onScreen.x(), std::min(onScreen.y(), lowestTop)) - view->pos(), size()});
}

std::string DialogBox::plainText() const {
    std::string text;
    const auto add = [&text](std::string_view line) {
        if (!isBlank(line))
            text += (text.empty() ? "" : "\n") + std::string(trim(line));
    };
    for (const QLabel* label : findChildren<QLabel*>())
        if (!label->isHidden())
            add(label->text().toStdString());
    if (view_)
        std::ranges::for_each(view_->canvas().textRows(), add);
    return text;
}

void DialogBox::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

} // namespace vx::window
