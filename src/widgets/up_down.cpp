/*
 * Steps the value of a number edit by one, from two arrow buttons or from the edit's own Up and
 * Down keys, which arrive through an event filter. Both ways end in Step, which starts from
 * Position and holds the result within the edit's range. The value is kept in the edit alone.
 */
#include "widgets/up_down.h"

#include <algorithm>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/rounding.h"
#include "widgets/float_edit.h"

namespace qv {

TUpDown::TUpDown(TQVFloatEdit& edit, QWidget* parent) : QWidget(parent), FEdit(edit) {
    constexpr int kButtonWidth = 16;
    setFixedSize(kButtonWidth, edit.sizeHint().height());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int delta : {1, -1}) {
        auto* button = new QToolButton(this);
        button->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
        layout->addWidget(button);
    }
    edit.installEventFilter(this);
}

double TUpDown::WithinRange(double value) const {
    // If the minimum is above the maximum, the minimum wins.
    return std::max(FEdit.Min(), std::min(value, FEdit.Max()));
}

int TUpDown::Position() const {
    return RoundEven(WithinRange(FEdit.Value()));
}

void TUpDown::Step(int delta) {
    // Added as a double, so a position at the limit of int cannot overflow.
    FEdit.SetValue(WithinRange(static_cast<double>(Position()) + delta));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        return QWidget::eventFilter(watched, event);
    }
    Step(key == Qt::Key_Up ? 1 : -1);
    // The key is used up here and does not reach the edit.
    return true;
}

}  // namespace qv
