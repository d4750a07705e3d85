// The operators of a page other than text: graphics state, paths and images.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "pdf/document.h"
#include "pdf/fonts/font.h"
#include "pdf/images.h"
#include "pdf/page.h"
#include "pdf/syntax.h"

namespace qv {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// In degrees; a turn no larger than this counts as none, and its matrix is not written.
constexpr double kSmallestImageAngle = 0.001;

/// Stores `wanted` and tells whether that changed anything.
template <typename TStored, typename TValue>
bool Update(TStored& stored, const TValue& wanted) {
    if (stored == wanted) {
        return false;
    }
    stored = wanted;
    return true;
}

// Lists a resource once however often it is shown, and keeps the order of first use.
template <typename TResource>
void NoteUse(std::vector<TResource*>& used, TResource& resource) {
    if (std::ranges::find(used, &resource) == used.end()) {
        used.push_back(&resource);
    }
}

}  // namespace

TPDFColor TPDFColor::From(TColor color) {
    // Red sits in the lowest byte, so 0x0000FF gives {1, 0, 0}; bits above the third byte are
    // ignored.
    return {(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0};
}

void TPDFPage::AppendLine(std::string_view line) {
    FContent += line;
    FContent += kPDFLineEnd;
}

void TPDFPage::BeginText() {
    if (!std::exchange(FInText, true)) {
        AppendLine("BT");
    }
}

void TPDFPage::EndText() {
    if (std::exchange(FInText, false)) {
        AppendLine("ET");
    }
}

void TPDFPage::SelectFont(TPDFFont& font) {
    // The size is written as 1 because the text matrix set by TPDFPageText carries the real one.
    if (Update(FState.Font, &font)) {
        BeginText();
        FContent += '/';
        FContent += font.ResourceName();
        AppendLine(" 1 Tf");
        NoteUse(FUsedFonts, font);
    }
}

void TPDFPage::SetTextParameter(double& stored, double value, std::string_view name) {
    // Rounded before the comparison, so that a difference lost in rounding writes no operator.
    // `stored` refers into FState and already holds the new value when it is written.
    if (Update(stored, RoundPDFFloat(value))) {
        BeginText();
        AppendPDFOperator(FContent, {stored}, name);
    }
}

void TPDFPage::WriteOperator(std::initializer_list<double> operands, std::string_view name) {
    EndText();
    AppendPDFOperator(FContent, operands, name);
}

void TPDFPage::GStateSave() {
    WriteOperator({}, "q");
    FSavedStates.push_back(FState);
}

void TPDFPage::GStateRestore() {
    if (FSavedStates.empty()) {
        return;
    }
    WriteOperator({}, "Q");
    // After "Q" a viewer is back at the values from before the matching "q". The remembered state
    // has to follow, or Update would hold back operators that are needed again.
    FState = std::move(FSavedStates.back());
    FSavedStates.pop_back();
}

void TPDFPage::SetRGBFillColor(const TPDFColor& color) {
    if (Update(FState.FillColor, color)) {
        // Colour operators may stand inside a text object, so this does not end one, unlike the
        // line settings below.
        AppendPDFOperator(FContent, {color.Red, color.Green, color.Blue}, "rg");
    }
}

void TPDFPage::SetRGBStrokeColor(const TPDFColor& color) {
    if (Update(FState.StrokeColor, color)) {
        AppendPDFOperator(FContent, {color.Red, color.Green, color.Blue}, "RG");
    }
}

void TPDFPage::SetLineWidth(double width) {
    // Remembered in caller units but written in points: at a scale of 2, a width of 3 is written
    // as 1.5.
    if (Update(FState.LineWidth, width)) {
        WriteOperator({width / FScale}, "w");
    }
}

void TPDFPage::SetLineCap(TPDFLineCap cap) {
    if (Update(FState.LineCap, cap)) {
        // The enumerators stand in the order of PDF's own numbers: butt 0, round 1, square 2. The
        // same holds for miter, round and bevel in SetLineJoin.
        WriteOperator({static_cast<double>(cap)}, "J");
    }
}

void TPDFPage::SetLineJoin(TPDFLineJoin join) {
    if (Update(FState.LineJoin, join)) {
        WriteOperator({static_cast<double>(join)}, "j");
    }
}

void TPDFPage::SetDash(std::string_view pattern) {
    // The state starts out solid, which is also PDF's default, so NoDash on a fresh page writes
    // nothing.
    if (Update(FState.Dash, pattern)) {
        WriteOperator({}, FState.Dash + " d");
    }
}

void TPDFPage::Concat(const TPDFMatrix& matrix) {
    WriteOperator({matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5]}, "cm");
}

void TPDFPage::Translate(TPDFPoint offset) {
    Concat({1, 0, 0, 1, offset.X, offset.Y});
}

void TPDFPage::Rotate(double degrees) {
    const TPDFPoint axis = RotatePoint({1, 0}, degrees);
    // The second pair is the first turned by a further quarter, which keeps this a pure rotation:
    // an axis of (0, 1) gives 0 1 -1 0 0 0.
    Concat({axis.X, axis.Y, -axis.Y, axis.X, 0, 0});
}

void TPDFPage::CurveTo(TPDFPoint first, TPDFPoint second, TPDFPoint end) {
    FPath.CurveTo(ToPdf(first), ToPdf(second), ToPdf(end));
}

void TPDFPage::RoundRect(const TPDFBox& box, double width, double height) {
    const auto [x1, y1, x2, y2] = NormalizeRectF(box);
    // Corners larger than the box would cross each other.
    const double rx = std::min(std::abs(width), x2 - x1) / 2;
    const double ry = std::min(std::abs(height), y2 - y1) / 2;
    // A control point lies kQuarterArcControl radii beyond the end of the straight edge; dx and dy
    // are what is left from there to the corner of the box.
    const double dx = rx - kQuarterArcControl * rx;
    const double dy = ry - kQuarterArcControl * ry;
    MoveTo({x1 + rx, y1});
    LineTo({x2 - rx, y1});
    CurveTo({x2 - dx, y1}, {x2, y1 + dy}, {x2, y1 + ry});
    LineTo({x2, y2 - ry});
    CurveTo({x2, y2 - dy}, {x2 - dx, y2}, {x2 - rx, y2});
    LineTo({x1 + rx, y2});
    CurveTo({x1 + dx, y2}, {x1, y2 - dy}, {x1, y2 - ry});
    LineTo({x1, y1 + ry});
    CurveTo({x1, y1 + dy}, {x1 + dx, y1}, {x1 + rx, y1});
    ClosePath();
}

TPDFPoint TPDFPage::Arc(const TPDFBox& box, TPDFPoint from, TPDFPoint to) {
    const TPDFPoint start = PdfArc(ToPdf(box), ToPdf(from), ToPdf(to));
    return {FromPdfX(start.X), FromPdfY(start.Y)};
}

TPDFPoint TPDFPage::PdfArc(const TPDFBox& box, TPDFPoint from, TPDFPoint to) {
    const TPDFArcEllipse ellipse(box);
    return FPath.Arc(ellipse, ellipse.AngleTowards(from), ellipse.ClockwiseSweep(from, to));
}

TPDFPoint TPDFPage::AngleArcPoint(const TPDFBox& box, double startDegrees, double endDegrees) {
    // Negated and swapped, 0 to 90 becomes -90 to 0: the same quarter, begun at its other end.
    const TPDFPoint start = PdfAngleArc(ToPdf(box), -endDegrees, -startDegrees);
    return {FromPdfX(start.X), FromPdfY(start.Y)};
}

TPDFPoint TPDFPage::PdfAngleArc(const TPDFBox& box, double startDegrees, double endDegrees) {
    const double sweep = DegreesToRadians(endDegrees - startDegrees);
    // From 350 to 10 degrees the difference is -340, and one added turn makes it 20. Equal angles
    // give a sweep of 0, not the whole ellipse as in PdfArc.
    return FPath.Arc(TPDFArcEllipse(box), DegreesToRadians(startDegrees), sweep < 0 ? sweep + kFullTurn : sweep);
}

void TPDFPage::PdfPie(const TPDFBox& box, TPDFPoint from, TPDFPoint to) {
    const TPDFPoint start = PdfArc(box, from, to);
    FPath.LineTo(box.Center());
    // The second radius is a subpath of its own, so a stroke shows both radii without closing the
    // path; having no area, it adds nothing to a fill.
    FPath.MoveTo(start);
    FPath.LineTo(box.Center());
}

void TPDFPage::Clip(TPDFFillRule rule) {
    // "W" only marks the path as a clip. The "n" ends the path without painting it, and the clip
    // applies to what follows.
    PaintPath(rule == TPDFFillRule::EvenOdd ? "W*\r\nn" : "W\r\nn");
}

void TPDFPage::PaintPath(std::string_view name) {
    if (FPath.IsEmpty()) {
        return;
    }
    // Path operators may not stand inside a text object.
    EndText();
    FContent += FPath.Operators();
    AppendLine(name);
    FPath.Clear();
}

void TPDFPage::ShowImage(int index, TPDFPoint corner, double width, double height, double degrees) {
    if (width != 0 && height != 0) {
        // Caller units grow downwards, so the lower left corner is `height` further down than the
        // given one.
        PdfShowImage(index, ToPdf(TPDFPoint{corner.X, corner.Y + height}), width / FScale, height / FScale, degrees);
    }
}

void TPDFPage::PdfShowImage(int index, TPDFPoint corner, double width, double height, double degrees) {
    TPDFImage& image = FDocument.Images().Items(index);
    GStateSave();
    Translate(corner);
    if (std::abs(degrees) > kSmallestImageAngle) {
        Rotate(degrees);
    }
    // An image fills the unit square. The matrix written last acts on it first, so it is scaled,
    // then turned about its lower left corner, then moved.
    Concat({width, 0, 0, height, 0, 0});
    AppendLine('/' + image.ResourceName() + " Do");
    GStateRestore();
    // Without this entry the resources would lack the name that "Do" has just used.
    NoteUse(FUsedImages, image);
}

}  // namespace qv
