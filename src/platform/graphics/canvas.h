// The drawing surface of everything in a report. The canvas keeps the drawing state and the rules that stored layouts
// rest on; a backend (painter_canvas.h, metafile_canvas.h) only puts primitives on its device.
//
// Coordinates are logical pixels, 96 to the inch, until a mapping is set. A rectangle excludes its right and bottom
// edges, a line leaves out its last pixel, and rules and fills are never anti-aliased.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QRegion>
#include <QStringView>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/graphics/font.h"
#include "platform/graphics/shapes.h"
#include "platform/graphics/text_layout.h"

class QImage;

namespace qv {

class TMetafile;
class TPicture;
class TScaledFont;

/// The values are those stored in templates and metafiles. Only a pen one pixel wide can be dashed.
enum class TPenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

/// How pen and brush combine with what is there. All but Copy are for the screen: paper and PDF cannot be read back.
enum class TPenMode : std::uint8_t { NotMerge = 2, Not = 6, Xor = 7, Mask = 9, NotXor = 10, Copy = 13, Merge = 15 };

struct TPen {
    TColor Color = kColorBlack;
    int Width = 1;  ///< logical pixels; 0 is one device pixel at any scale
    TPenStyle Style = TPenStyle::Solid;
    TPenMode Mode = TPenMode::Copy;
    /// The line stops where it ends, instead of reaching beyond its ends by half the width: for the pieces of a
    /// pattern, which must keep their length.
    bool FlatEnds = false;

    bool operator==(const TPen&) const = default;
};

enum class TBrushStyle : std::uint8_t { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct TBrush {
    TColor Color = kColorWhite;
    TBrushStyle Style = TBrushStyle::Solid;

    bool operator==(const TBrush&) const = default;
};

constexpr TPen kNoPen{kColorBlack, 1, TPenStyle::Clear};
constexpr TBrush kNoBrush{kColorWhite, TBrushStyle::Clear};

/// How an image combines with what is there; the values are the raster operation codes of metafiles.
enum class TRasterOp : std::uint32_t { Copy = 0x00CC0020, And = 0x008800C6, Or = 0x00EE0086, Xor = 0x00660046 };

enum class TPathPaint : std::uint8_t { Stroke, Fill, StrokeAndFill };

/// device = logical * Scale + Offset. The scales are positive.
struct TMapping {
    double ScaleX = 1;
    double ScaleY = 1;
    double OffsetX = 0;
    double OffsetY = 0;

    /// Rounded, and limited to a range in which device arithmetic cannot overflow.
    TPoint ToDevice(TPoint point) const;
    TRect ToDevice(const TRect& rect) const;

    bool operator==(const TMapping&) const = default;
};

/// One line of text as a backend gets it.
struct TTextRun {
    TPoint Origin;  ///< the left end of the baseline
    QStringView Text;
    std::span<const int> Advances;  ///< one per UTF-16 unit
    int Width = 0;                  ///< their sum
};

/// The point `along` the font's baseline direction and `down` across it from the origin.
TPoint OffsetAlongText(TPoint origin, const TLogFont& font, int along, int down);

/// Everything that TCanvasStateGuard saves and restores. The public members are simply assigned.
class TCanvasState {
public:
    TPen Pen;
    TBrush Brush;
    TColor TextColor = kColorBlack;
    /// Fills the line behind text; by default text is transparent.
    std::optional<TColor> TextBackground;
    /// Logical pixels added after every character.
    int CharExtra = 0;

protected:
    TLogFont FLogFont;
    mutable std::shared_ptr<const TScaledFont> FScaledFont;  // resolved on first use
    TPoint FPenPos{};
    TMapping FMapping;
    std::optional<QRegion> FClip;  // device pixels
};

class TCanvas : public TCanvasState {
public:
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas();

    // Mapping and clipping

    const TMapping& Mapping() const { return FMapping; }
    void SetMapping(const TMapping& mapping) { FMapping = mapping; }
    /// Scales `window` logical pixels onto `viewport` device pixels, by the smaller factor on both axes. The device
    /// position of the logical origin stays. Empty extents are ignored.
    void SetIsotropicMapping(TSize window, TSize viewport);
    /// Shifts all later drawing by a logical distance.
    void Translate(int dx, int dy);

    /// Clipping only ever narrows; a TCanvasStateGuard brings the wider area back.
    void IntersectClipRect(const TRect& rect);
    void ExcludeClipRect(const TRect& rect);
    /// In device pixels; none when nothing is clipped.
    const std::optional<QRegion>& DeviceClip() const { return FClip; }
    void SetDeviceClip(std::optional<QRegion> clip) { FClip = std::move(clip); }

    // Lines and shapes, outlined with Pen and filled with Brush

    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Polyline(std::span<const TPoint> points);
    void Polygon(std::span<const TPoint> points);
    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& rect);
    /// Counter-clockwise from the ray through `start` to the ray through `end`; equal rays give the whole ellipse.
    void Arc(const TRect& rect, TPoint start, TPoint end);
    void Pie(const TRect& rect, TPoint start, TPoint end);
    void DrawFigure(const TFigure& figure);
    void DrawPath(const TPath& path, TPathPaint paint);

    /// Fills with Brush, without an outline.
    void FillRect(const TRect& rect);
    void FillRect(const TRect& rect, TColor color);
    /// A border one pixel wide just inside the rectangle.
    void FrameRect(const TRect& rect, TColor color);
    void SetPixel(int x, int y, TColor color);
    /// For the screen only, like the pen modes; to print a picture inverted, see TPictureOptions.
    void InvertRect(const TRect& rect);

    // Text, in the font and TextColor

    const TLogFont& LogFont() const { return FLogFont; }
    TFont Font() const { return TFont(FLogFont, TextColor); }
    void SetFont(const TLogFont& font);
    /// Also sets TextColor.
    void SetFont(const TFont& font);
    const TScaledFont& ScaledFont() const;

    int TextWidth(QStringView text) const;
    int TextWidth(const TText& text) const;
    /// The height of one line, whatever its text.
    int TextHeight() const;

    /// One line with its top left corner at (x, y), turned about that point by the font's escapement.
    void TextOut(int x, int y, QStringView text);
    void TextOut(int x, int y, const TText& text);
    /// As TextOut, clipped to `clip`.
    void TextRect(const TRect& clip, int x, int y, QStringView text);
    void TextRect(const TRect& clip, int x, int y, const TText& text);
    /// One line from the left end of its baseline, with an advance for every UTF-16 unit.
    void TextOutAtBaseline(TPoint origin, QStringView text, std::span<const int> advances);
    /// Breaks, aligns and clips the text in the rectangle; returns the height of its lines.
    int DrawText(QStringView text, const TRect& rect, TTextFlags flags);
    int DrawText(const TText& text, const TRect& rect, TTextFlags flags);

    // Images and pictures

    /// Stretches the image over the rectangle, honouring its alpha channel.
    void DrawImage(const TRect& rect, const QImage& image, TRasterOp op = TRasterOp::Copy);
    /// One image pixel to a logical pixel.
    void DrawImage(int x, int y, const QImage& image);
    /// For transparency and inversion, see DrawPicture in picture_drawing.h.
    void Draw(int x, int y, const TPicture& picture);
    void StretchDraw(const TRect& rect, const TPicture& picture);
    void StretchDraw(const TRect& rect, const TMetafile& metafile);

protected:
    TCanvas();

    // The primitives of a backend: logical coordinates, ordered non-empty rectangles, the current state.
    virtual void PaintLine(TPoint from, TPoint to) = 0;
    virtual void PaintFill(const TRect& rect, TColor color) = 0;
    virtual void PaintInversion(const TRect& rect) = 0;
    virtual void PaintFigure(const TFigure& figure) = 0;
    virtual void PaintPath(const TPath& path, TPathPaint paint) = 0;
    virtual void PaintText(const TTextRun& run) = 0;
    virtual void PaintImage(const TRect& rect, const QImage& image, TRasterOp op) = 0;

private:
    void PaintTextBackground(const TTextRun& run);

    std::vector<int> FAdvances;  // reused by every TextOut
};

/// Restores pen, brush, font, mapping and clipping when it goes out of scope.
class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TCanvas& canvas) : FCanvas(canvas), FSaved(canvas) {}
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;
    ~TCanvasStateGuard() { FCanvas = std::move(FSaved); }

private:
    TCanvasState& FCanvas;
    TCanvasState FSaved;
};

}  // namespace qv
