// One page of a PDF document, or one form XObject. It collects the content stream, remembers the graphics state so that
// no operator is written twice, and notes the fonts, images and links it uses. Its page list owns it.
//
// Operations take caller units (1/Resolution inch, origin top left, y downwards) unless their name starts with Pdf or
// their comment says otherwise; PDF units are points with the origin at the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/page_list.h"
#include "pdf/path.h"
#include "platform/color.h"

namespace qv {

class TCanvas;
class TMetafile;
class TMetafileCanvas;
class TPDFActionAnnotation;
class TPDFCustomAnnotation;
class TPDFDocument;
class TPDFFont;
class TPDFImage;
class TPDFObjectWriter;
class TPDFPageText;

inline constexpr double kPointsPerInch = 72;

// clang-format off
enum class TPDFPageSize : std::uint8_t {
    Current, Letter, A4, A3, Legal, B5, C5, A4Short, B4, A5, Folio, Executive,
    EnvelopeB4, EnvelopeB5, EnvelopeC6, EnvelopeDL, EnvelopeMonarch, Envelope9, Envelope10, Envelope11,
};
// clang-format on
enum class TPDFOrientation { Portrait, Landscape };
enum class TPDFRotation { None = 0, By90 = 90, By180 = 180, By270 = 270 };
enum class TPDFLineCap { Butt, Round, Square };
enum class TPDFLineJoin { Miter, Round, Bevel };
enum class TPDFFillRule { Winding, EvenOdd };

/// Components from 0 to 1.
struct TPDFColor {
    static TPDFColor From(TColor color);
    bool operator==(const TPDFColor&) const = default;

    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

using TPDFMatrix = std::array<double, 6>;

/// What "q" saves and "Q" restores. An empty value has not been written yet.
struct TPDFGraphicsState {
    static constexpr std::string_view kSolid = "[] 0";

    std::optional<TPDFColor> FillColor;
    std::optional<TPDFColor> StrokeColor;
    std::optional<double> LineWidth;
    std::optional<TPDFLineCap> LineCap;
    std::optional<TPDFLineJoin> LineJoin;
    std::string Dash{kSolid};
    const TPDFFont* Font = nullptr;
    double CharacterSpacing = 0;
    double WordSpacing = 0;
    double HorizontalScaling = 100;
};

class TPDFPage {
public:
    /// An A4 portrait page. Made by TPDFPages::Add.
    TPDFPage(TPDFDocument& document, TPDFPageKind kind);
    ~TPDFPage();

    TPDFDocument& Document() const { return FDocument; }
    int ObjectNumber() const { return FObjectNumber; }
    bool IsForm() const { return FKind == TPDFPageKind::Form; }

    // Geometry. Size and orientation are fixed once a coordinate has been converted.
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(TPDFPageSize size);
    /// Any size in points; the orientation follows from it.
    void SetSize(int width, int height);
    void SetOrientation(TPDFOrientation orientation);
    void SetRotate(TPDFRotation rotation) { FRotation = rotation; }

    /// Caller units per point.
    double Scale() const { return FScale; }
    double ToPdfX(double x);
    double ToPdfY(double y);
    TPDFPoint ToPdf(TPDFPoint point) { return {ToPdfX(point.X), ToPdfY(point.Y)}; }
    TPDFBox ToPdf(const TPDFBox& box) { return {ToPdfX(box.X1), ToPdfY(box.Y1), ToPdfX(box.X2), ToPdfY(box.Y2)}; }
    double FromPdfX(double x) const { return x * FScale; }
    double FromPdfY(double y) const { return (FHeight - y) * FScale; }

    // Graphics state.
    void AppendLine(std::string_view line);
    void GStateSave();
    /// Never closes the outermost level, which the page opened itself.
    void GStateRestore();
    void SetRGBFillColor(const TPDFColor& color);
    void SetRGBStrokeColor(const TPDFColor& color);
    void SetLineWidth(double width);
    void SetLineCap(TPDFLineCap cap);
    void SetLineJoin(TPDFLineJoin join);
    /// An array and a phase, as PDF spells them.
    void SetDash(std::string_view pattern);
    void NoDash() { SetDash(TPDFGraphicsState::kSolid); }
    /// These three take PDF units.
    void Concat(const TPDFMatrix& matrix);
    void Translate(TPDFPoint offset);
    void Rotate(double degrees);

    /// The path under construction, to extend in PDF units or to set aside. It reaches the content when it is painted.
    TPDFPath& PdfPath() { return FPath; }
    void MoveTo(TPDFPoint point) { FPath.MoveTo(ToPdf(point)); }
    void LineTo(TPDFPoint point) { FPath.LineTo(ToPdf(point)); }
    void CurveTo(TPDFPoint first, TPDFPoint second, TPDFPoint end);
    void ClosePath() { FPath.Close(); }
    void Rectangle(const TPDFBox& box) { FPath.Rectangle(ToPdf(box)); }
    void Ellipse(const TPDFBox& box) { FPath.Ellipse(ToPdf(box)); }
    /// The corners are quarters of an ellipse of the given width and height.
    void RoundRect(const TPDFBox& box, double width, double height);
    /// Runs clockwise from the direction of `from` to that of `to`; equal directions give the whole ellipse.
    /// All arcs return their start point.
    TPDFPoint Arc(const TPDFBox& box, TPDFPoint from, TPDFPoint to);
    TPDFPoint PdfArc(const TPDFBox& box, TPDFPoint from, TPDFPoint to);
    /// The arc that lies counterclockwise between two angles in degrees; it is drawn from its end.
    TPDFPoint AngleArcPoint(const TPDFBox& box, double startDegrees, double endDegrees);
    TPDFPoint PdfAngleArc(const TPDFBox& box, double startDegrees, double endDegrees);
    void Pie(const TPDFBox& box, TPDFPoint from, TPDFPoint to) { PdfPie(ToPdf(box), ToPdf(from), ToPdf(to)); }
    void PdfPie(const TPDFBox& box, TPDFPoint from, TPDFPoint to);

    // Each of these uses up the path, and writes nothing when there is none.
    void Fill() { PaintPath("f"); }
    void EoFill() { PaintPath("f*"); }
    void Stroke() { PaintPath("S"); }
    void FillAndStroke() { PaintPath("B"); }
    void EoFillAndStroke() { PaintPath("B*"); }
    /// Narrows the clip until the enclosing GStateRestore.
    void Clip(TPDFFillRule rule = TPDFFillRule::Winding);
    void NewPath() { FPath.Clear(); }

    /// Shows an image of the document's list with its top left corner at `corner`, turned about its lower left one.
    void ShowImage(int index, TPDFPoint corner, double width, double height, double degrees = 0);
    /// `corner` is the lower left one.
    void PdfShowImage(int index, TPDFPoint corner, double width, double height, double degrees);

    /// Fonts and text output.
    TPDFPageText& Text() { return *FText; }

    /// A link that still needs its rectangle and action.
    TPDFActionAnnotation& AddLink();
    TPDFActionAnnotation& AddURLLink(const TPDFBox& box, std::string url);

    void CreateCanvas();
    /// None after CloseCanvas. Once handed out, the canvas is no longer rebuilt by a change of size.
    TCanvas* GetCanvas();
    /// Converts what was drawn on the canvas into page content and drops the canvas.
    void CloseCanvas();
    void FreeCanvas();
    /// Converts an enhanced metafile whose pixels are those of the document's reference device.
    void DrawMetafile(const TMetafile& metafile);

    /// Forms that the content refers to as /IF0, /IF1, ...
    TPDFPages& SubForms() { return FSubForms; }

    /// The content stream so far; not readable after Finish.
    std::string_view Content() const { return FContent; }
    /// Closes the canvas and the content and compresses it, so that a long document holds little. Nothing may be drawn
    /// afterwards.
    void Finish();
    /// Finishes the page and writes its objects.
    void Save();

    TPDFMatrix FormMatrix = {1, 0, 0, 1, 0, 0};
    /// The document's watermark page that is drawn under this one.
    std::optional<int> WatermarkIndex;
    /// An image of the document's list.
    std::optional<int> ThumbnailIndex;
    /// Writes the content stream as a single line.
    bool JoinLines = false;
    /// What was drawn on the canvas lies under what was written directly.
    bool CanvasFirst = true;

private:
    friend class TPDFPageText;

    void RequireNotInProgress() const;
    void ApplyOrientation();
    void RebuildUnusedCanvas();

    void BeginText();
    void EndText();
    void SelectFont(TPDFFont& font);
    /// `stored` is the part of the state that the operator sets.
    void SetTextParameter(double& stored, double value, std::string_view name);
    /// For operators that may not stand inside a text object.
    void WriteOperator(std::initializer_list<double> operands, std::string_view name);
    void PaintPath(std::string_view name);

    void PrepareSave(TPDFObjectWriter& writer);
    void SaveResources(TPDFObjectWriter& writer, int objectNumber) const;
    void SaveXObjectResources(TPDFObjectWriter& writer) const;
    void SaveContentStream(TPDFObjectWriter& writer);
    void SaveFormObject(TPDFObjectWriter& writer, int resources);
    void SavePageObject(TPDFObjectWriter& writer, int resources, int contents) const;

    TPDFDocument& FDocument;
    TPDFPageKind FKind;
    int FObjectNumber;
    double FScale;
    int FWidth = 0;
    int FHeight = 0;
    TPDFOrientation FOrientation = TPDFOrientation::Portrait;
    TPDFRotation FRotation = TPDFRotation::None;
    bool FInProgress = false;

    std::string FContent;
    bool FFinished = false;
    bool FCompressed = false;
    bool FInText = false;
    TPDFPath FPath;
    TPDFGraphicsState FState;
    std::vector<TPDFGraphicsState> FSavedStates;
    std::unique_ptr<TPDFPageText> FText;

    // In order of first use.
    std::vector<TPDFFont*> FUsedFonts;
    std::vector<TPDFImage*> FUsedImages;
    std::vector<std::unique_ptr<TPDFCustomAnnotation>> FAnnotations;
    TPDFPages FSubForms;

    std::unique_ptr<TMetafileCanvas> FCanvas;
    bool FCanvasHandedOut = false;
};

}  // namespace qv
