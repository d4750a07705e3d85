/*
 * Swaps the row that holds the cell for the prepared rows of the sub-page named by SubReportName.
 * Calculate does so only on a page under preparation whose template has a fitting style;
 * PrepareRows prepares the sub-page with that page as host and gathers the rows of its prepared
 * pages. When designing, the cell draws a mark and the name instead.
 */
#include "model/cells/sub_report_cell.h"

#include "model/cells/embedded_page.h"
#include "model/designer_link.h"
#include "model/report.h"
#include "model/styles/style_label.h"
#include "model/styles/style_list.h"
#include "platform/graphics/canvas.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

bool TakesSubReports(const TQvReport& templatePage) {
    const std::int32_t code = templatePage.Styler->StyleClass().Code;
    return code == TQVStylerList::kStyleCode || code == TQVStyleLabel::kStyleCode;
}

TQvRowList PrepareRows(TQvReport& subPage, const TQvReport& host) {
    // Runs on every way out, exceptions included, so the sub-page keeps no prepared pages from
    // this host.
    const TScopeExit dropPages([&subPage] { subPage.ClearPrepared(); });
    PrepareEmbeddedPage(subPage, host);
    TQvRowList rows;
    TQvReport scratch;
    for (const TQvPreparedPage& page : subPage.PreparedPages) {
        // One scratch page serves each prepared page in turn; its rows are cut out into the result
        // before the next page is loaded.
        page.LoadInto(scratch);
        scratch.CutRows(0, scratch.RowCount() - 1, rows, TQvRelayout::Later);
    }
    return rows;
}

}  // namespace

const TQvClass TQVSubReport::kClass{"TQVSubReport", 926, 1150, CreateView<TQVSubReport>};

void TQVSubReport::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* subReport = dynamic_cast<const TQVSubReport*>(&source)) {
        SubReportName = subReport->SubReportName;
    }
}

void TQVSubReport::ClearContent() {
    TQvReportCell::ClearContent();
    SubReportName.Clear();
}

void TQVSubReport::Calculate() {
    TQvReport* page = Line ? Line->Report : nullptr;
    if (!page || !page->TopReport().HasState(kStatePreparing) || !page->TemplateReport ||
        !TakesSubReports(*page->TemplateReport)) {
        return;
    }
    if (TQvReport* subPage = page->TemplateReport->FindPage(SubReportName)) {
        // The last step, because the row being replaced is the one that holds this cell.
        page->ReplaceRow(*Line, PrepareRows(*subPage, *page));
    }
}

void TQVSubReport::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQVSubReport::Draw(TCanvas& canvas, const TRect& rect) {
    if (!IsDesigning()) {
        return;
    }
    constexpr int kMarkSize = 5;
    const TCanvasStateGuard state(canvas);
    canvas.Pen = {.Color = kColorRed};
    // Slanted lines fill the lower left corner: i = 0 gives a dot, i = 4 joins the points 4 above
    // and 4 right of it.
    for (int i = 0; i < kMarkSize; ++i) {
        canvas.Line(CellRect.Left, CellRect.Bottom - i, CellRect.Left + i, CellRect.Bottom);
    }
    canvas.SetFont(TFont("宋体", 9));
    canvas.TextOut(rect.Left + InnerMargin, rect.Top + rect.Height() / 2 - 5, "子报表:" + SubReportName);
}

void TQVSubReport::Edit() {
    if (DesignerLink().EditSubReport(*this)) {
        Invalidate();
    }
}

void TQVSubReport::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    SubReportName = stream.ReadString();
}

void TQVSubReport::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    stream.WriteString(SubReportName);
}

}  // namespace qv
