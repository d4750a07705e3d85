/*
 * Paints a border, a background and a caption from one TPanelLook. SetLook turns the border into
 * contents margins, and the background fills what these leave, so both follow the same width. The
 * caption comes last, on top.
 */
#include "widgets/panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace qv {
namespace {

Qt::AlignmentFlag ToQtAlignment(TAlignmentVertical alignment) {
    if (alignment == TAlignmentVertical::avTop) {
        return Qt::AlignTop;
    }
    return alignment == TAlignmentVertical::avBottom ? Qt::AlignBottom : Qt::AlignVCenter;
}

}  // namespace

TQvPanel::TQvPanel(QWidget* parent, const TPanelLook& look) : QWidget(parent) {
    SetLook(look);
}

void TQvPanel::SetLook(const TPanelLook& look) {
    FLook = look;
    // A hidden border takes no room. A width of 2 on a panel of 100 by 40 leaves contents of 96 by
    // 36, for child layouts too.
    const int border = look.ShowBorder ? look.BorderWidth : 0;
    setContentsMargins(border, border, border, border);
    update();
}

void TQvPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TQvPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FLook.ShowBorder) {
        qDrawPlainRect(&painter, rect(), FLook.BorderColor, FLook.BorderWidth);
    }
    if (!FLook.Transparent) {
        PaintBackground(painter);
    }
    PaintCaption(painter);
}

void TQvPanel::PaintBackground(QPainter& painter) const {
    // The fallback is looked up at each painting, so it follows a change of palette.
    const auto orButton = [this](const QColor& color) { return color.isValid() ? color : palette().button().color(); };
    if (FLook.ShowGradient) {
        DrawGradient(painter, contentsRect(), FLook.GradientDirect, FLook.BeginColor, orButton(FLook.EndColor));
    } else {
        painter.fillRect(contentsRect(), orButton(FLook.Color));
    }
}

void TQvPanel::PaintCaption(QPainter& painter) const {
    const Qt::Alignment alignment = FLook.Alignment | ToQtAlignment(FLook.AlignmentVertical);
    const int flags = alignment.toInt() | Qt::TextExpandTabs | (FLook.WordWrap ? Qt::TextWordWrap : 0);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    // A light copy one pixel down and to the right, under the dark text, makes a disabled caption
    // look engraved.
    if (!isEnabled()) {
        painter.setPen(palette().light().color());
        painter.drawText(area.translated(1, 1), flags, FCaption);
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Dark));
    painter.drawText(area, flags, FCaption);
}

}  // namespace qv
