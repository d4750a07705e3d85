#include "model/cells/report_view_cell.h"

#include <algorithm>

#include "model/bits.h"
#include "model/cells/embedded_page.h"
#include "model/designer_link.h"
#include "model/prepare/page_passes.h"
#include "model/report.h"
#include "model/styles/style_label.h"
#include "platform/graphics/canvas.h"
#include "platform/record_io.h"

namespace qv {
namespace {

constexpr TColor kWatermarkColor = MakeColor(236, 240, 240);
/// Room for the borders above and below the shown rows.
constexpr int kHeightAllowance = 2;

template <class Io, class Self>
void Fields(Io io, Self& cell) {
    io.Boolean(cell.UseStoredCopy);
    io.Byte(cell.MultiPageMode);
    io.String(cell.SourceName);
    if (io.Version() > 23) {
        io.Byte(cell.ViewOptions);
    }
}

/// A fixed table stores the sub-pages of its page as the pages that follow it. A style that walks records makes pages
/// of its own, on each of which the view shows the source's page of that number, and adds the source's further pages
/// after its last page itself: sub-pages there would repeat the template's records.
bool FollowsWithSubPages(const TQvReport& templatePage) {
    return dynamic_cast<const TQVStyleLabel*>(templatePage.Styler.get()) != nullptr;
}

// The style prepares the sub-pages of a finished page as the pages that follow it.
void AddFollowingPages(TQvReport& page, TQvReport& templatePage, int count) {
    if (page.PageCount() >= count) {
        return;
    }
    TMemoryStream record;
    templatePage.WriteToStream(record, false);
    while (page.PageCount() < count) {
        TQvReport& copy = page.AddPage(std::make_unique<TQvPage>());
        record.Seek(0);
        copy.LoadFromStream(record);
        copy.PrepareObjects();
    }
}

int ShownHeight(const TQvReport& page) {
    if (page.Rows.empty()) {
        return page.PageHeightPx - page.MarginPx.Top - page.MarginPx.Bottom;
    }
    return page.Rows.back()->Bottom() - page.Rows.front()->Top;
}

}  // namespace

const TQvClass TQVReportView::kClass{"TQVReportView", 1007, 1263, CreateView<TQVReportView>};

TQVReportView::TQVReportView() : TQvReportCell({350, 120}), StoredReport(std::make_unique<TQvReport>()) {}

TQVReportView::~TQVReportView() = default;

void TQVReportView::SetViewOption(TQvReportViewOption option, bool on) {
    SetBits(ViewOptions, option, on);
}

TQvReport& TQVReportView::SourceReport() const {
    const TQvReport* page = GetReport();
    TQvReport* source = page && !UseStoredCopy && !SourceName.IsEmpty() ? page->FindPage(SourceName) : nullptr;
    return source ? *source : *StoredReport;
}

int TQVReportView::SourcePagesToShow() const {
    const TQvReport* page = GetReport();
    const TQvReport* source = page && !SourceName.IsEmpty() ? page->FindPage(SourceName) : nullptr;
    return MultiPageMode == TQvMultiPageMode::SameNumber && source ? source->PreparedPageCount() : 0;
}

void TQVReportView::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* view = dynamic_cast<const TQVReportView*>(&source); view && view != this) {
        ViewOptions = view->ViewOptions;
        SourceName = view->SourceName;
        UseStoredCopy = view->UseStoredCopy;
        MultiPageMode = view->MultiPageMode;
        StoredReport->AssignReport(*view->StoredReport, false);
        RecogniseFrozenValues(*StoredReport);
        FHoldsOutput = view->FHoldsOutput;
        if (FHoldsOutput) {
            qv::MarkFilledIn(*StoredReport);
        }
    }
}

void TQVReportView::Calculate() {
    const TQvReport* page = GetReport();
    if (!page || !page->HasState(kStatePreparing) || page->TopReport().HasState(kStateSecondPass)) {
        return;
    }
    // The second pass of this page does not reach into the view: what the view shows is final now.
    const TSecondPassScope noSecondPass(false);
    TQvReport* templatePage = page->TemplateReport;
    if (TQvReport* source = templatePage && !SourceName.IsEmpty() ? templatePage->FindPage(SourceName) : nullptr) {
        TakeSourcePage(*source, *templatePage);
    } else {
        StoredReport->CalcAll();
        MarkFilledIn();  // the copy is not prepared as a page of its own, which would have marked it
    }
    if (GetViewOption(kViewAutoHeight)) {
        GrowToStoredRows();
    }
}

void TQVReportView::TakeSourcePage(TQvReport& source, TQvReport& templatePage) {
    const bool isFirstUse = source.PreparedPages.empty();
    if (isFirstUse) {
        PrepareEmbeddedPage(source, *GetReport());
    }
    const bool followsPages = MultiPageMode == TQvMultiPageMode::SameNumber;
    if (const int index = followsPages ? templatePage.PreparedPageCount() : 0; index < source.PreparedPageCount()) {
        source.PreparedPages[index].LoadInto(*StoredReport);
        FHoldsOutput = true;
        SourceName.Clear();
    }
    if (isFirstUse && followsPages && FollowsWithSubPages(templatePage)) {
        AddFollowingPages(*GetReport(), templatePage, source.PreparedPageCount() - 1);
    }
}

void TQVReportView::GrowToStoredRows() {
    const int height = ShownHeight(*StoredReport) + kHeightAllowance;
    if (Line) {
        Line->SetHeight(std::max(Line->Height, height));
    } else if (Height < height) {
        SetHeight(height);
    }
}

void TQVReportView::Paint(TCanvas& canvas) {
    // The cell's own text would lie wholly under the view, so it is not painted.
    Draw(canvas, GetCellContentRect());
}

// Drawn in place instead of through a bitmap, so that the text stays sharp on paper and in a PDF.
void TQVReportView::Draw(TCanvas& canvas, const TRect& rect) {
    TQvReport& shown = IsDesigning() ? SourceReport() : *StoredReport;
    const TRect window{rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1};
    const TCanvasStateGuard state(canvas);
    canvas.IntersectClipRect(window);
    // Short of the last pixels: in a PDF, half of each border lies on them.
    canvas.FillRect(rect, kColorWhite);
    if (IsDesigning()) {
        canvas.SetFont(TFont("Arial", 40, 0, kWatermarkColor));
        canvas.TextOut(rect.Left + 3, rect.Top + 2, TText("报表视图"));
    }
    canvas.Translate(rect.Left - shown.MarginPx.Left, rect.Top - shown.MarginPx.Top);
    shown.DrawGrid(canvas);
}

void TQVReportView::Edit() {
    if (GetReport() && DesignerLink().EditReportView(*this)) {
        Invalidate();
    }
}

void TQVReportView::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    Fields(TRecordReader(stream, StreamVersion()), *this);
    StoredReport->LoadFromStream(stream);
    RecogniseFrozenValues(*StoredReport);
    FHoldsOutput = false;
}

void TQVReportView::MarkFilledIn() {
    FHoldsOutput = true;
    qv::MarkFilledIn(*StoredReport);
}

void TQVReportView::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    Fields(TRecordWriter(stream), *this);
    StoredReport->WriteToStream(stream, true);
}

}  // namespace qv
