// A panel with an optional border, gradient and caption, used for the frames of the designer window.
#pragma once

#include <QWidget>

#include "widgets/gradient.h"

namespace qv {

enum class TAlignmentVertical { avTop, avCenter, avBottom };

struct TPanelLook {
    bool ShowGradient = false;
    TGradientDirection GradientDirect = TGradientDirection::gdDiagonalDown;
    QColor BeginColor = Qt::white;
    QColor EndColor{};  ///< the button colour when not set
    QColor Color{};     ///< the plain background; the button colour when not set
    bool ShowBorder = true;
    QColor BorderColor = Qt::darkGray;
    int BorderWidth = 1;
    bool Transparent = false;  ///< no background: the parent shows through
    Qt::AlignmentFlag Alignment = Qt::AlignHCenter;
    TAlignmentVertical AlignmentVertical = TAlignmentVertical::avCenter;
    bool WordWrap = false;
};

class TQvPanel : public QWidget {
public:
    explicit TQvPanel(QWidget* parent = nullptr, const TPanelLook& look = {});

    const TPanelLook& Look() const { return FLook; }
    void SetLook(const TPanelLook& look);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBackground(QPainter& painter) const;
    void PaintCaption(QPainter& painter) const;

    TPanelLook FLook;
    QString FCaption;
};

}  // namespace qv
