/*
 * Calculates, paints and stores a cell that holds two symbol objects, of which BarType selects the
 * active one. Calculate turns CaptionExpr into CaptionText, and Draw places that text, the value
 * itself or nothing below the symbol. While a report is prepared in two passes, a caption that
 * uses page numbers is evaluated in both, and any other only before the second. Copying, loading
 * and saving handle the settings of the active symbol alone, so BarType has to be in place before
 * ActiveSymbol is called.
 */
#include "model/cells/barcode/barcode2d_cell.h"

#include "model/cell_expression.h"
#include "model/cells/barcode/barcode2d_form.h"
#include "model/prepare/page_passes.h"
#include "model/report.h"
#include "model/script_binding.h"
#include "platform/graphics/canvas.h"
#include "platform/record_io.h"

namespace qv {
namespace {

// Loading and saving share this list, so the two cannot drift apart. Its order and field sizes are
// the stored format: a change here makes existing records unreadable.
template <class Io, class Options, class Settings>
void Fields(Io io, Options& options, Settings& settings) {
    io.Byte(options.BarType);
    io.Boolean(options.AutoStretch);
    io.Byte(options.CaptionMode);
    io.String(options.CaptionExpr);
    io.String(options.CaptionText);
    io.Word(settings.BarWidth);
    io.Word(settings.BarHeight);
    io.Boolean(settings.RelativeBarHeight);
    io.Byte(settings.NumColumns);
    io.Byte(settings.NumRows);
    io.Byte(settings.ECCLevel);
}

}  // namespace

const TQvClass TQvBarCode2D::kClass{"TQvBarCode2D", 830, 1022, CreateView<TQvBarCode2D>};

void TQvBarCode2D::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* barcode = dynamic_cast<const TQvBarCode2D*>(&source)) {
        // The options bring BarType along, so they are copied first; after that ActiveSymbol means
        // the same kind in both cells. The inactive symbol keeps its settings.
        TQvBarCode2DOptions::operator=(*barcode);
        ActiveSymbol() = barcode->ActiveSymbol();
    }
}

void TQvBarCode2D::Calculate() {
    TQvReportCell::Calculate();
    if (CaptionMode != TQvCaptionMode::Expression || CaptionExpr.IsEmpty()) {
        return;
    }
    // The record that the first pass read for this page is gone by the second.
    const TQvReport* page = GetReport();
    // Without a report the state is 0, so neither pass is taken to be running and the page is not
    // dereferenced below.
    const std::uint8_t state = page ? page->TopReport().State : 0;
    if ((state & kStateSecondPass) && !CaptionAwaitsPageNumbers()) {
        return;
    }
    if (!CaptionExpr.StartsWith('=')) {
        CaptionText = CaptionExpr;
        return;
    }
    TText expression = CaptionExpr.Sub(1);
    // As for the cell's own text: what the caption reads besides the page numbers is read on this page's record.
    if ((state & (kStatePreparing | kStateSecondPass)) == kStatePreparing && PageNumbersCalculatedAgain(*page) &&
        UsesPageNumbers(expression) && !AnchorCell()) {
        if (const TFoldedExpression folded = FoldAllButPageNumbers(expression, *page->DataSets); folded.Changed) {
            expression = folded.Text;
            CaptionExpr = folded.Live ? "=" + expression : CaptionExpr;
        }
    }
    CaptionText = ReportParser().Evaluate(expression).ToText();
    // What the first pass wrote into it is for the second only, after which the caption keeps what it shows, as the
    // cell's text does.
    if ((state & kStateSecondPass) && !CaptionText.StartsWith('=')) {
        // A result that begins with "=" is not stored back, because the next calculation would
        // take it for an expression.
        CaptionExpr = CaptionText;
    }
}

bool TQvBarCode2D::AwaitsSecondPass() const {
    return TQvReportCell::AwaitsSecondPass() ||
           (CaptionMode == TQvCaptionMode::Expression && CaptionAwaitsPageNumbers());
}

bool TQvBarCode2D::CaptionAwaitsPageNumbers() const {
    return CaptionExpr.StartsWith('=') && UsesPageNumbers(CaptionExpr);
}

TText TQvBarCode2D::Caption(const TText& code) const {
    switch (CaptionMode) {
        case TQvCaptionMode::None: return {};
        case TQvCaptionMode::Value: return code;
        // Also serves a mode byte beyond Expression, which loading does not rule out.
        default: return CaptionText;
    }
}

void TQvBarCode2D::Paint(TCanvas& canvas) {
    if (!IsCurrentCell()) {
        Draw(canvas, GetCellContentRect());
    }
}

void TQvBarCode2D::Draw(TCanvas& canvas, const TRect& rect) {
    TText code = GetValue().ToText();
    if (code.IsEmpty()) {
        if (!IsDesigning()) {
            return;
        }
        code = "0123456789";
    }
    const TCanvasStateGuard state(canvas);
    // The font must be set before the caption's height is measured.
    canvas.SetFont(GetFont());
    const TText caption = Caption(code);
    TRect symbolRect = rect;
    // With a bottom edge of 100 and a text height of 14, the symbol ends at 84 and the caption
    // takes the 16 pixels below. Without a caption the symbol gets the whole height.
    symbolRect.Bottom -= caption.IsEmpty() ? 0 : canvas.TextHeight() + 2;
    try {
        // Drawn before the caption, so that a value which cannot be encoded leaves the red mark
        // without a caption.
        ActiveSymbol().Draw(canvas, symbolRect, code, FontColor, AutoStretch);
        canvas.DrawText(caption, {rect.Left, symbolRect.Bottom, rect.Right, rect.Bottom},
                        kTextCenter | kTextSingleLine);
    } catch (const EError&) {
        canvas.SetFont(TFont(LogFont.Name(), 11, 0, kColorRed));
        canvas.TextOut(rect.Left + 2, rect.Top + 2, TText("XXXXX"));
    }
}

void TQvBarCode2D::Edit() {
    if (TQVBarCode2DForm().Execute(*this)) {
        // The dialog changes CaptionExpr only; CaptionText follows from this calculation.
        Calculate();
        Invalidate();
    }
}

void TQvBarCode2D::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    TSymbol2DSettings settings;
    Fields(TRecordReader(stream), *this, settings);
    // Applied only after all fields are read, since BarType, which is among them, decides which
    // symbol receives the settings.
    ActiveSymbol().Apply(settings);
}

void TQvBarCode2D::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    Fields(TRecordWriter(stream), *this, ActiveSymbol().Settings());
}

}  // namespace qv
