// The device context that a metafile believes it is drawing on: its state, objects, coordinate systems and path, turned
// into calls on a canvas. The two players (emf_player.cpp, wmf_player.cpp) only decode records into these operations.
// It borrows the canvas for one playing and restores its state afterwards.
#pragma once

#include <map>
#include <variant>

#include <QPainterPath>
#include <QTransform>

#include "platform/graphics/canvas.h"
#include "platform/graphics/emf_records.h"

namespace qv {

/// What a metafile can save and restore.
struct TPlaybackState {
    TPen Pen;
    TBrush Brush;
    TLogFont Font;
    TColor TextColor = kColorBlack;
    TColor BackColor = kColorWhite;
    bool OpaqueText = true;
    std::uint32_t TextAlign = 0;
    int CharExtra = 0;
    TFillRule FillRule = TFillRule::EvenOdd;
    bool Clockwise = false;
    TPoint Position;

    std::uint32_t MapMode = emf::kMapText;
    QPointF WindowOrigin;
    QSizeF WindowExtent{1, 1};
    QPointF ViewportOrigin;
    QSizeF ViewportExtent{1, 1};
    QTransform World;
    QRegion Clip;  // device pixels of the canvas
};

/// The first alternative stands for an object that takes a handle but is of no use here, such as a palette.
using TPlaybackObject = std::variant<std::monostate, TPen, TBrush, TLogFont>;

class TPlayback {
public:
    /// `frame` is the area, in the metafile's device units, that fills `target`. `unitsPerMillimeter` serves the
    /// metric mapping modes.
    TPlayback(TCanvas& canvas, const QRectF& frame, const TRect& target, double unitsPerMillimeter);

    TPlaybackState State;

    void Save();
    /// A negative level counts back from the latest, a positive one from the first.
    void Restore(int level);

    void CreateObject(std::uint32_t handle, const TPlaybackObject& object) { FObjects[handle] = object; }
    void DeleteObject(std::uint32_t handle) { FObjects.erase(handle); }
    void SelectObject(std::uint32_t handle);

    void IntersectClip(const TRect& rect);
    void ExcludeClip(const TRect& rect);
    /// The rectangles are in the metafile's device units.
    void SelectClip(std::span<const TRect> rects, std::uint32_t mode);
    void ClipToPath(std::uint32_t mode);
    void ResetClip() { State.Clip = FOuterClip; }

    /// Between these two, lines and figures are collected instead of drawn.
    void BeginPath();
    void EndPath() { FInPath = false; }
    void CloseFigure() { FPath.closeSubpath(); }
    void PaintPath(TPathPaint paint);

    void MoveTo(TPoint point);
    void LineTo(TPoint point);
    /// Strokes an outline that starts at the current position, and moves on to its end.
    void ContinueWith(const QPainterPath& outline);
    void Draw(const QPainterPath& outline, TPathPaint paint);
    void DrawFigure(TFigure figure);
    void SetPixel(TPoint point, TColor color);
    /// Fills with a brush object, without selecting it.
    void FillRegion(std::span<const TRect> rects, std::uint32_t brush);
    void DrawText(const TEmfText& text);
    /// A raster operation with or without a source bitmap.
    void Blit(const TEmfBlit& blit);
    void DrawImage(const TEmfBlit& blit, const QImage& image);

private:
    /// From logical units to the canvas's device pixels.
    QTransform ToDevice() const;
    QTransform PageTransform() const;
    /// Hands the state to the canvas, and sets FTurn.
    void Prepare();
    TPoint Place(TPoint point) const;
    TRect Place(const TRect& rect) const;
    void DrawPlaced(const QPainterPath& outline, TPathPaint paint);
    QRegion DeviceRegion(const QTransform& transform, const TRect& rect) const;
    void CombineClip(const QRegion& region, std::uint32_t mode);
    void ApplyTextRect(const TEmfText& text);
    TPoint AlignText(TPoint reference, int width);

    TCanvas& FCanvas;
    TCanvasStateGuard FGuard;
    QTransform FFrameToDevice;
    double FUnitsPerMillimeter;
    QRegion FOuterClip;
    /// The mirroring and turning in the current transform, which a canvas's mapping cannot express.
    QTransform FTurn;
    std::vector<TPlaybackState> FSaved;
    std::map<std::uint32_t, TPlaybackObject> FObjects;
    QPainterPath FPath;  // device pixels of the canvas
    bool FInPath = false;
};

/// The points joined by lines, as a further figure of the outline.
void AddPolyline(QPainterPath& outline, std::span<const TPoint> points, bool closed);

/// The brush for a pattern bitmap: solid, in its average colour.
TBrush PatternBrush(const QImage& pattern);

}  // namespace qv
