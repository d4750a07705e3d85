// Turns the records of an enhanced metafile into the content of a PDF page. It is made for one run and owns neither the
// page nor the metafile's bytes.
//
// State records only change the device context. A drawing record hands the page the clip, colours and line style that
// it needs just before it paints, and the page leaves out what is in effect already.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include <QByteArrayView>

#include "pdf/emf/device_context.h"
#include "pdf/emf/rule_batch.h"

namespace qv {

class TPDFTypeface;
class TScaledFont;

class TEMWParser {
public:
    /// Raises EInvalidGraphic when the bytes have no metafile header.
    TEMWParser(TPDFPage& page, QByteArrayView metafile);

    /// How far the drawing reaches, in caller units; empty when there is nothing to convert.
    TSize GetSize() const;
    /// A malformed record is passed over as a whole. Failures of fonts, images and memory reach the caller.
    void Execute();

private:
    using TObject = std::variant<std::monostate, TEmfPen, TEmfBrush, TLogFont>;
    using TPoints = std::span<const TPoint>;

    // parser.cpp: dispatch, coordinates, state and objects
    void ProcessRecord(const TEmfRecord& record);
    bool ProcessStateRecord(TEmfRecordType type, TByteReader& fields);
    bool ProcessMappingRecord(TEmfRecordType type, TByteReader& fields);
    bool ProcessObjectRecord(TEmfRecordType type, TByteReader& fields);
    void ModifyWorldTransform(const TEmfTransform& transform, std::uint32_t mode);
    void RestoreDC(int level);
    void StoreObject(std::uint32_t index, TObject object);
    TObject FindObject(std::uint32_t index) const;
    void SelectObject(std::uint32_t index);
    void SelectFont(const TLogFont& font);

    /// Logical units to caller units.
    TPDFPoint Map(TPDFPoint point) const;
    TPDFPoint Map(TPoint point) const;
    TPDFBox Map(const TPDFBox& box) const;
    TPDFBox Map(const TRect& rect) const { return Map(TPDFBox::From(rect)); }
    /// Caller units per logical unit, without sign.
    TPDFPoint UnitSize() const;
    TPDFBox FromDevice(const TRect& rect) const;

    // parser_painting.cpp: clips, the path bracket and painting
    bool ProcessPathRecord(TEmfRecordType type, TByteReader& fields);
    void SelectClipRegion(TByteReader& fields);
    void SelectClipPath(std::uint32_t mode);
    void FillRegion(TByteReader& fields);
    TPDFPath RegionPath(std::span<const TRect> rects);
    void BeginPath();
    void EndPath();
    void PaintBracketPath(bool fill, bool stroke);
    /// Brings the page's clip into line with `clip`.
    void ApplyClip(const TEmfClip& clip);
    /// Comes before anything is painted over what is there.
    void PrepareToPaint();
    /// Holds a line back when it is one for the batch; false when it is not.
    bool AddRule(TPDFPoint from, TPDFPoint to);
    void FlushRules();
    double PenWidth() const;
    void ApplyPen(const TEmfPen& pen, double width);
    /// Paints the page's path as far as pen and brush allow; inside a path bracket the path is left to grow.
    void Paint(bool fill, bool stroke, TPDFFillRule rule);
    void StrokeFigure() { Paint(false, true, FDC.FillRule); }
    void PaintShape() { Paint(true, FDC.Pen.Width != 0, TPDFFillRule::Winding); }
    // These paint at once, also inside a path bracket.
    void FillAtOnce(TPDFPath path, TColor color);
    void FillBox(const TPDFBox& box, TColor color);
    void SetPixel(TPoint point, TColor color);

    // parser_figures.cpp: lines, curves and shapes
    bool ProcessLineRecord(TEmfRecordType type, TByteReader& fields);
    bool ProcessShapeRecord(TEmfRecordType type, TByteReader& fields);
    void MoveTo(TPoint point);
    void LineTo(TPoint point);
    /// Starts a figure at the current position, unless a path bracket has one open.
    void ContinueFigure();
    void AddLines(TPoints points);
    void AddCurves(TPoints points);
    void Polyline(TPoints points, bool closed);
    void PolylineTo(TPoints points);
    void PolyBezier(TPoints points);
    void PolyBezierTo(TPoints points);
    void PolyPolyline(TByteReader& fields, bool is16Bit, bool closed);
    void PolyDraw(TByteReader& fields, bool is16Bit);
    void Rectangle(const TRect& box);
    void RoundRect(TByteReader& fields);
    void Arc(TEmfRecordType type, TByteReader& fields);
    void ArcTo(TByteReader& fields);
    void AngleArc(TByteReader& fields);
    /// Joins an arc of the logical box to the current position. Angles are parametric, in radians, counterclockwise.
    void JoinArc(const TPDFBox& logical, double start, double sweep);

    // parser_text.cpp
    void TextOut(const TEmfRecord& record);
    void ShowText(const TEmfText& text, std::uint32_t align);
    double UnspacedWidth(const TEmfText& text);
    const TScaledFont& ScaledFont();
    void SelectCurrentFont(double size);
    TPDFPoint TextOrigin(const TEmfText& text, std::uint32_t align, double width);
    bool TextFitsInClipBox(TPDFPoint baseline, double width, double unitHeight);

    // parser_bitmaps.cpp
    void Blit(const TEmfRecord& record);
    void PatternBlit(TEmfRecordType type, const TPDFBox& target, std::uint32_t operation);

    TPDFPage& FPage;
    QByteArrayView FMetafile;
    TEmfHeader FHeader;
    double FPixelSize;  // caller units per pixel of the reference device

    TEmfDeviceContext FDC;
    std::vector<TEmfDeviceContext> FSavedDCs;
    std::vector<TObject> FObjects;

    TEmfClip FAppliedClip;  // when active, it has a graphics state level of its own on the page
    TRuleBatch FRules;
    bool FInPathBracket = false;
    TPDFPath FBracketPath;
    TPDFLineCap FLineCap = TPDFLineCap::Round;
    std::optional<TPDFLineJoin> FLineJoin;

    std::shared_ptr<const TScaledFont> FScaledFont;  // of FDC.Font, resolved on first use
    TPDFTypeface* FTypeface = nullptr;               // the same
    std::vector<double> FAdvances;
};

}  // namespace qv
