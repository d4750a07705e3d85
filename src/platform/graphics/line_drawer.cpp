/*
 * Draws border lines on a canvas from plain strokes. SetPen stores the style and sets the canvas
 * pen, MoveTo sets the start, and LineTo picks a solid, double or dashed drawing and then makes
 * its end the next start. Dashes follow ten-step patterns: straight lines merge neighbouring steps
 * into one stroke, while slanted lines draw step by step.
 */
#include "platform/graphics/line_drawer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// In logical pixels along the line; ten steps make a pattern repeat after 30.
constexpr int kStepLength = 3;

// From Dash to DashDotDot: which steps are drawn.
constexpr std::array<std::string_view, 4> kPatterns{"1111111000", "1010101010", "1111100100", "1111101010"};

// Distance 33 is step 11, which wraps to step 1 of the pattern. The distance must not be negative.
bool IsDrawn(std::string_view pattern, int distance) {
    return pattern[distance / kStepLength % pattern.size()] == '1';
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Steps that touch make one stroke, which keeps metafiles and PDF pages small.
void DrawStraightDashes(TCanvas& canvas, std::string_view pattern, TPoint start, TPoint end) {
    const TPoint span = end - start;
    const TPoint unit{Sign(span.X), Sign(span.Y)};
    // One of the two spans is zero here, so the sum is the signed length.
    const int length = std::abs(span.X + span.Y);
    for (int distance = 0; distance < length; distance += kStepLength) {
        const int first = distance;
        // Runs to the first undrawn step, which the outer loop then skips. A Dash line of length
        // 40 gives strokes 0 to 21 and 30 to 40, the second cut from 42 by the minimum below.
        while (distance < length && IsDrawn(pattern, distance)) {
            distance += kStepLength;
        }
        if (const int last = std::min(distance, length); last > first) {
            canvas.Line(start.X + unit.X * first, start.Y + unit.Y * first, start.X + unit.X * last,
                        start.Y + unit.Y * last);
        }
    }
}

// Steps are measured along x, not along the slope. The caller sends vertical lines elsewhere,
// since a zero length would divide by zero in the rise.
void DrawSlantedDashes(TCanvas& canvas, std::string_view pattern, TPoint start, TPoint end) {
    const TPoint span = end - start;
    const int direction = Sign(span.X);
    const int length = std::abs(span.X);
    const double rise = static_cast<double>(span.Y) / length;
    for (int distance = 0; distance < length; distance += kStepLength) {
        if (!IsDrawn(pattern, distance)) {
            continue;
        }
        // Computed afresh from the start, so rounding does not add up. From (0, 0) to (10, 5) the
        // steps start at y = 0, 2, 3 and 4, and the last one is drawn exactly to the end.
        const TPoint from{start.X + direction * distance, RoundEven(start.Y + rise * distance)};
        const bool isLast = distance + kStepLength >= length;
        const TPoint to = isLast ? end : from + TPoint{direction * kStepLength, Truncate(rise * kStepLength)};
        canvas.Line(from.X, from.Y, to.X, to.Y);
    }
}

}  // namespace

void TQVDraw::SetPen(const TQvCellBorder& pen) {
    // Replaces the whole pen, so fields not named here return to their defaults.
    FCanvas.Pen = {.Color = pen.Color, .Width = pen.Width};
    FLineStyle = pen.Style;
}

// Relies on the order of the enum: what lies between Solid and None is dashed. None draws nothing
// but still moves the start, and the dash pattern begins anew with each call.
void TQVDraw::LineTo(int x, int y) {
    const TPoint end{x, y};
    if (FLineStyle == TQvLineStyle::Solid) {
        Stroke(FStart, end);
    } else if (FLineStyle == TQvLineStyle::Double) {
        DrawDouble(end);
    } else if (FLineStyle < TQvLineStyle::None) {
        DrawDashed(end);
    }
    FStart = end;
}

void TQVDraw::Stroke(TPoint from, TPoint to) {
    FCanvas.Line(from.X, from.Y, to.X, to.Y);
}

void TQVDraw::DrawDouble(TPoint end) {
    if (end.X != FStart.X && end.Y != FStart.Y) {
        Stroke(FStart, end);
        return;
    }
    // A vertical line at x = 10 becomes strokes at 9 and 11 with the middle left free; a slanted
    // one has already been drawn as a single stroke.
    const TPoint across = end.X == FStart.X ? TPoint{1, 0} : TPoint{0, 1};
    Stroke(FStart + across, end + across);
    Stroke(FStart - across, end - across);
}

// Each dash keeps the length of its steps, also where round ends would lengthen it (in PDF, and for wide pens).
void TQVDraw::DrawDashed(TPoint end) {
    // Valid for Dash to DashDotDot only: DashDot, for instance, is 3 - 1 = 2.
    const std::string_view pattern = kPatterns[static_cast<int>(FLineStyle) - static_cast<int>(TQvLineStyle::Dash)];
    const bool isStraight = end.X == FStart.X || end.Y == FStart.Y;
    const TScopedValue flat(FCanvas.Pen.FlatEnds, true);
    (isStraight ? DrawStraightDashes : DrawSlantedDashes)(FCanvas, pattern, FStart, end);
}

}  // namespace qv
