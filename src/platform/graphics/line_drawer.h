// Border records, and TQVDraw, which draws their lines: the dashed and double styles are made
// of plain strokes, so that they look the same on every canvas.
#pragma once

#include <cstdint>

#include "platform/color.h"
#include "platform/geometry.h"

namespace qv {

class TCanvas;

enum class TQvLineStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, None, Double };

struct TQvCellBorder {
    std::uint8_t Width = 1;
    TQvLineStyle Style = TQvLineStyle::Solid;
    TColor Color = kColorBlack;

    bool operator==(const TQvCellBorder&) const = default;
};

/// Borrows its canvas for the few lines that it draws.
class TQVDraw {
public:
    explicit TQVDraw(TCanvas& canvas) : FCanvas(canvas) {}

    /// Chooses the width, style and colour of the lines that follow.
    void SetPen(const TQvCellBorder& pen);
    void MoveTo(int x, int y) { FStart = {x, y}; }
    void LineTo(int x, int y);

private:
    void Stroke(TPoint from, TPoint to);
    void DrawDouble(TPoint end);
    void DrawDashed(TPoint end);

    TCanvas& FCanvas;
    TQvLineStyle FLineStyle = TQvLineStyle::Solid;
    TPoint FStart;
};

}  // namespace qv
