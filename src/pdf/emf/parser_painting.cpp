// Clips, the path bracket, and how a finished path is painted.
#include <utility>

#include "pdf/emf/parser.h"
#include "platform/graphics/metafile_styles.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr qsizetype kBoundsSize = 16;
/// With round ends, a line this long is a dot.
constexpr double kPixelLength = 0.01;

// The patterns list lengths on and off by turns and do not grow with the pen's width. Any style
// not listed gives a solid line; Paint drops the stroke of a Clear pen before it gets here.
std::string_view DashOf(TPenStyle style) {
    switch (style) {
        case TPenStyle::Dash: return "[4 4] 0";
        case TPenStyle::Dot: return "[1 1] 0";
        case TPenStyle::DashDot: return "[4 1 1 1] 0";
        case TPenStyle::DashDotDot: return "[4 1 1 1 1 1] 0";
        default: return TPDFGraphicsState::kSolid;
    }
}

}  // namespace

bool TEMWParser::ProcessPathRecord(TEmfRecordType type, TByteReader& fields) {
    switch (type) {
        // The clip is stored in caller units, so later changes to the mapping do not move it.
        case TEmfRecordType::IntersectClipRect: FDC.Clip.Intersect(Map(fields.Rect())); break;
        case TEmfRecordType::ExtSelectClipRgn: SelectClipRegion(fields); break;
        case TEmfRecordType::SelectClipPath: SelectClipPath(fields.UInt32()); break;
        case TEmfRecordType::FillRgn: FillRegion(fields); break;
        case TEmfRecordType::BeginPath: BeginPath(); break;
        case TEmfRecordType::EndPath: EndPath(); break;
        case TEmfRecordType::CloseFigure: FPage.ClosePath(); break;
        case TEmfRecordType::FillPath: PaintBracketPath(true, false); break;
        case TEmfRecordType::StrokePath: PaintBracketPath(false, true); break;
        case TEmfRecordType::StrokeAndFillPath: PaintBracketPath(true, true); break;
        // With neither fill nor stroke, Paint only discards the path.
        case TEmfRecordType::AbortPath: PaintBracketPath(false, false); break;
        case TEmfRecordType::SetPixelV: {
            const TPoint point = fields.Point();
            SetPixel(point, emf::ColorOf(fields.UInt32()));
            break;
        }
        default: return false;
    }
    return true;
}

// Every mode but intersection replaces the clip.
void TEMWParser::SelectClipRegion(TByteReader& fields) {
    if (FDC.Mapping.HasScaledExtents) {
        return;
    }
    const bool hasRegion = fields.UInt32() > 0;
    const std::uint32_t mode = fields.UInt32();
    // Without region data the list stays empty: a replacing mode then just removes the clip, and
    // intersection leaves it alone.
    const std::vector<TRect> rects = hasRegion ? ReadEmfRegion(fields) : std::vector<TRect>();
    if (mode != emf::kRegionAnd) {
        FDC.Clip = {};
    }
    // A single rectangle narrows the clip's box instead of adding a path, and only the box can be
    // tested by TextFitsInClipBox.
    if (rects.size() == 1) {
        FDC.Clip.Intersect(FromDevice(rects.front()));
    } else if (hasRegion) {
        FDC.Clip.Intersect(TEmfClipPath{RegionPath(rects)});
    }
}

void TEMWParser::SelectClipPath(std::uint32_t mode) {
    // Closes a bracket that is still open; after an earlier EndPath it changes nothing. If there
    // is no path, the old clip stays.
    EndPath();
    if (FBracketPath.IsEmpty()) {
        return;
    }
    if (mode != emf::kRegionAnd) {
        FDC.Clip = {};
    }
    // The bracket's path is used up here, so a later fill or stroke of it finds nothing.
    FDC.Clip.Intersect(TEmfClipPath{std::exchange(FBracketPath, {}), FDC.FillRule});
}

void TEMWParser::FillRegion(TByteReader& fields) {
    fields.Skip(kBoundsSize + 4);  // and the size of the region
    // A copy of the object that has to outlive the brush pointer taken from it below. The index
    // comes before the region in the record, which fixes the order of the reads.
    const TObject object = FindObject(fields.UInt32());
    const std::vector<TRect> rects = ReadEmfRegion(fields);
    if (const auto* brush = std::get_if<TEmfBrush>(&object); brush && !brush->IsNull) {
        FillAtOnce(RegionPath(rects), brush->Color);
    }
}

TPDFPath TEMWParser::RegionPath(std::span<const TRect> rects) {
    TPDFPath path;
    for (const TRect& rect : rects) {
        path.Rectangle(FPage.ToPdf(FromDevice(rect)));
    }
    return path;
}

// From here on figures gather in the page's own path, since Paint returns early while the flag is
// set. NewPath drops any remains, and the move gives ContinueFigure the start that it counts on.
void TEMWParser::BeginPath() {
    FInPathBracket = true;
    FBracketPath.Clear();
    FPage.NewPath();
    FPage.MoveTo(Map(FDC.Position));
}

void TEMWParser::EndPath() {
    // Only an open bracket hands over its path. Without this test a second call would overwrite
    // the stored path with whatever the page holds.
    if (std::exchange(FInPathBracket, false)) {
        FBracketPath = std::exchange(FPage.PdfPath(), {});
    }
}

void TEMWParser::PaintBracketPath(bool fill, bool stroke) {
    // Clears the bracket flag, without which Paint below would return without painting.
    EndPath();
    FPage.PdfPath() = std::exchange(FBracketPath, {});
    Paint(fill, stroke, FDC.FillRule);
}

// A PDF clip can only narrow, so another one means closing the level of the old one and opening a new level.
void TEMWParser::ApplyClip(const TEmfClip& clip) {
    if (clip == FAppliedClip) {
        return;
    }
    // At most one level is open for clips, so a single restore goes back to the unclipped state.
    if (FAppliedClip.IsActive()) {
        FPage.GStateRestore();
    }
    FAppliedClip = clip;
    if (!clip.IsActive()) {
        return;
    }
    // Clipping is done with the page's current path, so a figure waiting to be painted is set
    // aside and comes back when the function ends.
    const TScopedValue pending(FPage.PdfPath(), {});
    FPage.GStateSave();
    if (clip.Box) {
        FPage.Rectangle(*clip.Box);
        FPage.Clip();
    }
    for (const auto& path : clip.Paths) {
        FPage.PdfPath() = path->Path;
        FPage.Clip(path->Rule);
    }
}

void TEMWParser::PrepareToPaint() {
    // The held lines are older than what comes next and so go below it. They are also drawn
    // without a clip, so the clip wanted now can only be applied after them.
    FlushRules();
    ApplyClip(FDC.Clip);
}

// Takes solid horizontal and vertical lines, outside a bracket and with no clip active. The
// position is left to the caller.
bool TEMWParser::AddRule(TPDFPoint from, TPDFPoint to) {
    if (FInPathBracket || FDC.Clip.IsActive() || FDC.Pen.Style != TPenStyle::Solid ||
        (from.X != to.X && from.Y != to.Y)) {
        return false;
    }
    // A batch has one colour, width and kind of line end; a line that differs in any of them sends
    // the old batch to the page first.
    if (const double width = PenWidth();
        FRules.Color != FDC.Pen.Color || FRules.Width != width || FRules.FlatEnds != FDC.Pen.FlatEnds) {
        FlushRules();
        FRules.Color = FDC.Pen.Color;
        FRules.Width = width;
        FRules.FlatEnds = FDC.Pen.FlatEnds;
    }
    // Converted to PDF coordinates now, so a change of mapping before the flush does not shift the
    // line.
    FRules.Add(FPage.ToPdf(Map(from)), FPage.ToPdf(Map(to)));
    return true;
}

void TEMWParser::FlushRules() {
    if (FRules.IsEmpty()) {
        return;
    }
    // Paint gets here with its own figure already in the page's path, which must be there again
    // afterwards.
    const TScopedValue pending(FPage.PdfPath(), FRules.Take());
    // PolyDraw may have changed the cap for its own figure; the held lines must not take it over.
    const TScopedValue cap(FLineCap, TPDFLineCap::Round);
    ApplyClip({});
    ApplyPen({TPenStyle::Solid, 1, FRules.Color, FRules.FlatEnds}, FRules.Width);
    FPage.Stroke();
}

// One point until a pen is selected.
double TEMWParser::PenWidth() const {
    // For a pen 2 wide and 0.5 caller units per logical unit the line is 1 wide. Only the
    // horizontal scale counts.
    return FDC.Pen.Width == 0 ? FPage.Scale() : FDC.Pen.Width * UnitSize().X;
}

void TEMWParser::ApplyPen(const TEmfPen& pen, double width) {
    FPage.SetRGBStrokeColor(TPDFColor::From(pen.Color));
    FPage.SetDash(DashOf(pen.Style));
    FPage.SetLineWidth(width);
    // A pen with flat ends overrules the cap that a record has chosen.
    FPage.SetLineCap(pen.FlatEnds ? TPDFLineCap::Butt : FLineCap);
    if (FLineJoin) {
        FPage.SetLineJoin(*FLineJoin);
    }
}

void TEMWParser::Paint(bool fill, bool stroke, TPDFFillRule rule) {
    if (FInPathBracket) {
        return;
    }
    fill = fill && !FDC.Brush.IsNull;
    stroke = stroke && FDC.Pen.Style != TPenStyle::Clear;
    if ((!fill && !stroke) || FPage.PdfPath().IsEmpty()) {
        // The path has to go even when nothing is painted, or the next figure would be added to
        // it.
        FPage.NewPath();
        return;
    }
    // Comes before pen and brush are set, because flushing held lines sets a pen of its own and
    // changing the clip restores an older graphics state.
    PrepareToPaint();
    if (stroke) {
        ApplyPen(FDC.Pen, PenWidth());
    }
    if (!fill) {
        FPage.Stroke();
        return;
    }
    FPage.SetRGBFillColor(TPDFColor::From(FDC.Brush.Color));
    if (rule == TPDFFillRule::EvenOdd) {
        stroke ? FPage.EoFillAndStroke() : FPage.EoFill();
    } else {
        stroke ? FPage.FillAndStroke() : FPage.Fill();
    }
}

void TEMWParser::FillAtOnce(TPDFPath path, TColor color) {
    // Puts the given path in place of the page's and restores the old one afterwards, so an open
    // bracket goes on growing undisturbed.
    const TScopedValue pending(FPage.PdfPath(), std::move(path));
    PrepareToPaint();
    FPage.SetRGBFillColor(TPDFColor::From(color));
    FPage.Fill();
}

void TEMWParser::FillBox(const TPDFBox& box, TColor color) {
    TPDFPath path;
    path.Rectangle(FPage.ToPdf(box));
    FillAtOnce(std::move(path), color);
}

void TEMWParser::SetPixel(TPoint point, TColor color) {
    // As in FillAtOnce, a path under construction is kept out of the way of the dot.
    const TScopedValue pending(FPage.PdfPath(), {});
    const TPDFPoint center = Map(point);
    PrepareToPaint();
    ApplyPen({TPenStyle::Solid, 1, color}, 1);
    FPage.MoveTo(center);
    // A line of almost no length, so its width and ends make up what is seen.
    FPage.LineTo({center.X + kPixelLength, center.Y + kPixelLength});
    FPage.Stroke();
}

}  // namespace qv
