/*
 * Paints line edits and combo boxes as a flat field with a sunken edge while they are hot, and
 * lays out text and drop button to match. TFlatStyle handles the elements concerned and passes the
 * others to the style it proxies. Painting and hit testing both take the button's place from
 * DropButtonRect, so the two agree. One style object without state of its own serves every widget
 * given to ApplyFlatStyle.
 */
#include "widgets/flat_style.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace qv {
namespace {

constexpr int kButtonWidth = 11;
constexpr int kFrameWidth = 2;
// One pixel more than the frame, which keeps the text off its inner edge.
constexpr int kTextInset = 3;

bool IsEnabled(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_Enabled);
}

// A combo box sets State_On while its list is open, so it stays hot when the pointer moves into
// the list. A disabled widget is never hot.
bool IsHot(const QStyleOption& option) {
    return IsEnabled(option) &&
           option.state.testAnyFlags(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_On);
}

void DrawField(QPainter& painter, const QStyleOption& option) {
    const QPalette& palette = option.palette;
    const QRect field = option.rect.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    painter.fillRect(option.rect, palette.button());
    if (IsEnabled(option)) {
        painter.fillRect(field, palette.base());
    } else {
        // Draws an outline only, so the inside keeps the button colour filled above. The Active
        // group is named because a disabled widget's palette would otherwise give its Disabled
        // colour.
        qDrawPlainRect(&painter, field, palette.color(QPalette::Active, QPalette::Base));
    }
    if (IsHot(option)) {
        // Drawn last, over the outermost pixels of the frame, and without a fill, so the field
        // stays as painted.
        qDrawShadePanel(&painter, option.rect, palette, true);
    }
}

// Counts from 0 and ignores the box's own position, so the box must start at the origin, as a
// widget's rect does. A box of 100 by 22 gives x 87, y 2 and a size of 11 by 18, two pixels short
// of the right edge.
QRect DropButtonRect(const QRect& box) {
    return {box.width() - kButtonWidth - kFrameWidth, kFrameWidth, kButtonWidth, box.height() - 2 * kFrameWidth};
}

void DrawArrow(QPainter& painter, const QRect& button, int shift) {
    constexpr int kRows = 3;
    constexpr int kWidth = 5;
    const int x = button.left() + (kButtonWidth - kWidth) / 2 + shift;
    const int y = button.top() + button.height() / 2 - 1 + shift;
    for (int row = 0; row < kRows; ++row) {
        // The rows are 5, 3 and 1 pixels wide and each starts one pixel further right, which makes
        // a triangle pointing down.
        painter.fillRect(x + row, y + row, kWidth - 2 * row, 1, Qt::black);
    }
}

void DrawDropButton(QPainter& painter, const QStyleOption& option) {
    const QRect button = DropButtonRect(option.rect);
    const bool dropped = option.state.testFlag(QStyle::State_On);
    if (IsHot(option)) {
        // The fill reaches one pixel further left than the button and parts the raised edge from
        // the field.
        painter.fillRect(button.adjusted(-1, 0, 0, 0), option.palette.button());
        qDrawShadePanel(&painter, button, option.palette, dropped);
    } else if (IsEnabled(option)) {
        qDrawPlainRect(&painter, button, option.palette.base().color(), 1, &option.palette.button());
    }
    // While the list is open the arrow moves one pixel right and down, in step with the sunken
    // panel. A disabled box gets the arrow alone.
    DrawArrow(painter, button, dropped ? 1 : 0);
}

class TFlatStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit) {
            DrawField(*painter, *option);
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control != CC_ComboBox) {
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        DrawField(*painter, *option);
        DrawDropButton(*painter, *option);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_ComboBox && part == SC_ComboBoxArrow) {
            return DropButtonRect(option->rect);
        }
        if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
            // In a box 100 wide the text spans x 3 to 84. The button starts at 87 and its hot fill
            // at 86, so neither touches the text.
            return option->rect.adjusted(kTextInset, kTextInset, -kButtonWidth - kTextInset - 1, -kTextInset);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element == SE_LineEditContents) {
            return option->rect.adjusted(kTextInset, 1, -kTextInset, -1);
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // The list drops below the box, as a list, instead of covering it like a menu.
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

}  // namespace

void ApplyFlatStyle(QWidget& widget) {
    // setStyle takes no ownership, so the application is made the parent. The QPointer turns null
    // when the application deletes the style, and a later call makes a new one instead of using a
    // dangling pointer.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TFlatStyle;
        style->setParent(qApp);
    }
    widget.setStyle(style);
    // Makes Qt repaint the widget when the pointer enters or leaves; without it the hot look would
    // wait for some other repaint.
    widget.setAttribute(Qt::WA_Hover);
}

}  // namespace qv
