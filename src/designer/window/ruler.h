// A ruler along one edge of the design area, with a hair line for the pointer and a span for the selection.
#pragma once

#include <QWidget>

namespace qv {

enum class TRulerDir { rdTop, rdLeft, rdRight, rdBottom };
enum class TRulerUnit { ruCenti, ruMilli, ruInch, ruNone };
enum class THairLineStyle { hlsLine, hlsRect };

/// Positions are pixels from the start of the scale. After a change of a public field, call update().
class TQVDesigRuler : public QWidget {
public:
    static constexpr int kThickness = 24;
    static constexpr int kNoHairLine = -1;

    explicit TQVDesigRuler(TRulerDir direction, QWidget* parent = nullptr);

    /// In percent; 0 or less is ignored.
    void SetScale(int scale);
    void SetHairLinePos(int position);
    void SetMarks(int start, int end);
    /// Where the scale starts in the widget.
    void SetOrigin(int origin);

    const TRulerDir Direction;
    TRulerUnit Units = TRulerUnit::ruCenti;
    bool Flat = false;
    bool HairLine = false;
    THairLineStyle HairLineStyle = THairLineStyle::hlsLine;
    /// Stretches the scale without changing its labels, as the page is stretched.
    double Zoom = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsHorizontal() const { return Direction == TRulerDir::rdTop || Direction == TRulerDir::rdBottom; }
    int Length() const { return (IsHorizontal() ? width() : height()) - FOrigin; }
    /// From `start` to `end` along the scale, and from `near` to `far` away from the edge that faces the page.
    QRect Band(int start, int end, int near, int far) const;
    void PaintScale(QPainter& painter, int bandEnd) const;
    void PaintLabel(QPainter& painter, int position, const QString& text, int bandEnd) const;

    int FScale = 100;
    double FStep = 0.5;
    int FOrigin = 0;
    int FHairLinePos = kNoHairLine;
    int FMarkStart = 0;
    int FMarkEnd = 0;
};

}  // namespace qv
