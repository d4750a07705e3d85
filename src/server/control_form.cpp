/*
 * Watches the client area through an event filter and the whole application through focusChanged,
 * and turns paints, clicks, keys and focus moves into calls of the control's event sink. The
 * filter follows the focus from child to child, so that typed keys can be offered to the sink
 * first. A sink may let go of the control in the middle of an event, so Fire counts the calls
 * under way and Discard waits for them.
 */
#include "server/control_form.h"

#include <algorithm>
#include <span>
#include <utility>

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include "platform/automation/connection_points.h"
#include "platform/automation/status.h"
#include "platform/color.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr OLE_COLOR kOleSystemColor = 0x80000000;
constexpr OLE_COLOR kOleButtonFace = kOleSystemColor | 15;

/// In the order of TxActiveFormBorderStyle.
constexpr int kFrameStyles[] = {
    QFrame::NoFrame | int{QFrame::Plain},
    QFrame::Box | int{QFrame::Plain},
    QFrame::WinPanel | int{QFrame::Sunken},
    QFrame::WinPanel | int{QFrame::Raised},
};

QColor BackgroundOf(OLE_COLOR color) {
    // With the high bit set, the low byte is a system colour index: 0x8000000F gives 15, the
    // button face. Otherwise the value is the colour itself.
    return ToQColor(color & kOleSystemColor ? SystemColor(static_cast<std::uint8_t>(color))
                                            : static_cast<TColor>(color));
}

}  // namespace

TControlForm::TControlForm(const TConnectionPoint& events) : FEvents(&events) {
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    setWidget(client);  // also makes this form the client's event filter
    setWidgetResizable(true);
    // This and SetColor come after setWidget, because SetColor updates the client, which must
    // exist by then.
    SetAxBorderStyle(afbNone);
    SetColor(kOleButtonFace);
    // A click on a menu bar or a tool bar inside would hand the focus up to the first widget that takes it, this
    // frame, and the keys meant for the control would go nowhere. A host may still tab to it.
    setFocusPolicy(Qt::TabFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { FocusMoved(focus); });
}

TControlForm::~TControlForm() {
    // The focus leaves while the base classes go, when the members that follow it are gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void TControlForm::Discard() {
    // The connection point belongs to the control that is going away. From here on Fire returns at
    // once, even if the form lives a little longer.
    FEvents = nullptr;
    disconnect(qApp, nullptr, this, nullptr);
    if (FFiring == 0) {
        delete this;
    } else {
        // The sink's caller is still running in this object, so the form must outlast it; until
        // the event loop deletes it, it no longer paints.
        setUpdatesEnabled(false);
        deleteLater();
    }
}

void TControlForm::Fire(IQvFormEvents::Event event, std::int16_t* key) {
    if (!FEvents) {
        return;
    }
    // A count and not a flag, since a sink can cause another event while it handles the first.
    const TScopedValue firing(FFiring, FFiring + 1);
    Guard([&] { key ? FEvents->Fire(event, {TOleVariant::ReferenceTo(*key)}) : FEvents->Fire(event); });
}

bool TControlForm::AutoScroll() const {
    return verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
}

void TControlForm::SetAutoScroll(bool on) {
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

bool TControlForm::AutoSize() const {
    return sizeAdjustPolicy() == AdjustToContents;
}

void TControlForm::SetAutoSize(bool on) {
    setSizeAdjustPolicy(on ? AdjustToContents : AdjustIgnored);
    if (on) {
        adjustSize();
    }
}

TxActiveFormBorderStyle TControlForm::AxBorderStyle() const {
    // The place in the table is the enumeration's value: a raised panel stands fourth and gives 3.
    return static_cast<TxActiveFormBorderStyle>(std::ranges::find(kFrameStyles, frameStyle()) - kFrameStyles);
}

void TControlForm::SetAxBorderStyle(TxActiveFormBorderStyle style) {
    const std::span styles(kFrameStyles);
    setFrameStyle(CheckedAt(styles, style));
}

void TControlForm::SetColor(OLE_COLOR color) {
    FColor = color;
    Client().update();
}

bool TControlForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        ClientEvent(*event);
    }
    if (watched == FFocus && event->type() == QEvent::KeyPress && FilterKey(*FFocus, static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TControlForm::ClientEvent(const QEvent& event) {
    // The cast holds for mouse events only, so this is called in the mouse cases alone.
    const auto isLeftButton = [&] { return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton; };
    switch (event.type()) {
        case QEvent::Paint:
            // Not through the palette, which would pass the colour on to all that the client holds.
            QPainter(widget()).fillRect(widget()->rect(), BackgroundOf(FColor));
            // The painter was a temporary and has already ended, so the sink does not run with a
            // painter open on the client.
            Fire(IQvFormEvents::OnPaint);
            break;
        case QEvent::MouseButtonPress: FClickPending = isLeftButton(); break;
        case QEvent::MouseButtonRelease:
            // Qt reports a double click as press, release, double click, release. The first
            // release fires OnClick; the second finds nothing pending, so the sink gets OnClick,
            // OnDblClick and no second click.
            if (std::exchange(FClickPending, false)) {
                Fire(IQvFormEvents::OnClick);
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (isLeftButton()) {
                Fire(IQvFormEvents::OnDblClick);
            }
            break;
        default: break;
    }
}

void TControlForm::FocusMoved(QWidget* focus) {
    // isAncestorOf counts the form itself as inside, but stops at window borders: a focused dialog
    // is outside.
    const bool inside = focus && isAncestorOf(focus);
    // The client's filter came from setWidget and must stay, or ClientEvent would hear nothing
    // more.
    if (FFocus && FFocus != widget()) {
        FFocus->removeEventFilter(this);
    }
    FFocus = inside ? focus : nullptr;
    if (FFocus) {
        FFocus->installEventFilter(this);
    }
    // FActive changes before the sink runs, so a sink that reads Active sees the new state. A move
    // between two children fires nothing.
    if (std::exchange(FActive, inside) != inside) {
        Fire(inside ? IQvFormEvents::OnActivate : IQvFormEvents::OnDeactivate);
    }
}

/// True when the sink has swallowed the key or put another in its place.
bool TControlForm::FilterKey(QWidget& receiver, const QKeyEvent& event) {
    const bool isForForm = KeyPreview || &receiver == this || &receiver == widget();
    // Arrow keys have no text and characters from U+0100 up do not fit one byte; both pass unseen.
    // A replacement comes through this filter again and must not be offered twice.
    if (!isForForm || FResendingKey || event.text().size() != 1 || event.text().front().row() != 0) {
        return false;
    }

    const char typed = event.text().front().toLatin1();
    // Through the unsigned type, so that 0xE9 reaches the sink as 233 and not as -23.
    std::int16_t key = static_cast<std::uint8_t>(typed);
    Fire(IQvFormEvents::OnKeyPress, &key);
    const auto answer = static_cast<char>(key);
    if (answer == typed) {
        return false;
    }
    // For a typed 97, an answer of 65 sends "A" instead, and 0 sends nothing. The sink may have
    // moved the focus, so the replacement goes to the widget that has it now, not to `receiver`.
    if (answer != 0 && FFocus) {
        const TScopedValue resending(FResendingKey, true);
        QKeyEvent replacement(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QChar::fromLatin1(answer));
        QApplication::sendEvent(FFocus, &replacement);
    }
    return true;
}

}  // namespace qv
