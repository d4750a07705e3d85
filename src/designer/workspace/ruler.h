// TQVDesigRuler: a scale along an edge of the design area, with a hair line for the pointer and a span for the
// selection. Its zero is its own left or top edge, so its owner moves it with the page. Positions are ruler pixels.
#pragma once

#include <QWidget>

#include "platform/geometry.h"

namespace qv {

class TCanvas;

enum class TRulerDir { rdTop, rdLeft, rdRight, rdBottom };
enum class TRulerUnit { ruCenti, ruMilli, ruInch, ruNone };
enum class THairLineStyle { hlsLine, hlsRect };

class TQVDesigRuler : public QWidget {
public:
    static constexpr int kThickness = 24;
    static constexpr int kNoHairLine = -1;

    explicit TQVDesigRuler(TRulerDir direction = TRulerDir::rdTop, QWidget* parent = nullptr);

    void SetDirection(TRulerDir direction) { Change(FDirection, direction); }
    void SetUnits(TRulerUnit units) { Change(FUnits, units); }
    void SetFlat(bool flat) { Change(FFlat, flat); }
    int Scale() const { return FScale; }
    /// The zoom in percent; a value below 1 is ignored.
    void SetScale(int percent);

    void SetHairLine(bool shown) { Change(FHairLine, shown); }
    void SetHairLineStyle(THairLineStyle style) { Change(FHairLineStyle, style); }
    int HairLinePos() const { return FHairLinePos; }
    void SetHairLinePos(int position) { Change(FHairLinePos, position); }

    // The span shows while 0 < start < end.
    int MarkStart() const { return FMarkStart; }
    int MarkEnd() const { return FMarkEnd; }
    void SetMarkStart(int position) { Change(FMarkStart, position); }
    void SetMarkEnd(int position) { Change(FMarkEnd, position); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field != value) {
            field = value;
            update();
        }
    }

    bool IsHorizontal() const { return FDirection == TRulerDir::rdTop || FDirection == TRulerDir::rdBottom; }
    int Length() const { return IsHorizontal() ? width() : height(); }
    double PixelsPerStep() const;
    TPoint At(int along, int depth) const;
    TRect Strip(int from, int to, int depth) const;
    void DrawTick(TCanvas& canvas, int along, int fromDepth, int toDepth) const;
    void DrawLabel(TCanvas& canvas, int along, double value) const;
    void DrawRaisedEdge(TCanvas& canvas) const;
    void DrawScale(TCanvas& canvas) const;
    void DrawSpan(TCanvas& canvas) const;
    void DrawHairLine(TCanvas& canvas) const;

    TRulerDir FDirection;
    TRulerUnit FUnits = TRulerUnit::ruCenti;
    int FScale = 100;
    double FStep = 0.5;
    bool FFlat = false;
    bool FHairLine = false;
    int FHairLinePos = kNoHairLine;
    THairLineStyle FHairLineStyle = THairLineStyle::hlsLine;
    int FMarkStart = 0;
    int FMarkEnd = 0;
};

}  // namespace qv
