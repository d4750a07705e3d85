// TQvPreview shows the prepared pages of a report, one at a time, and follows the report while it prepares. The page
// on view is a copy: what is changed on it goes back into the prepared pages before they are used again.
//
// The report is not owned, and either may go first; the preview takes the report's prepared pages with it.
#pragma once

#include <memory>

#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>

#include "model/preview_link.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/scope_guard.h"
#include "platform/string_list.h"
#include "widgets/events.h"

namespace qv {

class TPageDesk;
class TQvReportCtrl;
class TStream;

class TQvPreview final : public QScrollArea, public TQvPreviewSite {
public:
    static constexpr int kNoPage = -1;
    /// The save dialog's filters count from 1: the prepared document, then the registered exports.
    static constexpr int kDocumentFilter = 1;
    static constexpr int kFirstExportFilter = 2;

    explicit TQvPreview(QWidget* parent = nullptr);
    ~TQvPreview() override;

    // ---- Showing pages (preview.cpp) ----
    /// Stays at the page number on view, as far as the report has that many.
    void ShowReport(TQvReport& report) override;
    bool ShowOwnerWindow(bool modal) override;
    /// An empty one of the preview's own while there is no other.
    TQvReport& Report() const;
    TQvReportCtrl& PageControl() const;
    void SetColor(TColor color);
    void SetViewMode(bool on);

    int PageCount() const;
    /// Counts from 1; kNoPage while none is shown.
    int CurrentPage() const { return FCurrentPage; }
    /// Nothing for a number outside the pages.
    void GotoPage(int number);
    void FirstPage() { TurnTo(1); }
    void PriorPage() { TurnTo(FCurrentPage - 1); }
    void NextPage() { TurnTo(FCurrentPage + 1); }
    void LastPage() { TurnTo(PageCount()); }
    void ScrollByWheel(QWheelEvent& event);

    int GetZoom() const;
    void SetZoom(int percent);
    /// Zooms to the page's full height, unless that shows already at 100 % or more.
    void FitPage();
    /// The percentages that a host offers.
    const TStringList& Zooms() const { return FZooms; }
    /// Warns, and keeps the old list, unless every line is a number from 10 to 500.
    void SetZooms(const TStringList& zooms);

    // ---- Working on the pages (preview_commands.cpp). These raise while the report is Busy. ----
    void OpenDocumentDialog();
    // Both answer false, after a warning, for what is no prepared document.
    bool OpenDocument(const QString& fileName);
    bool LoadFromStream(TStream& stream);
    void SaveDocument(int filterIndex);
    void ExportToXls();
    void ExportToExcel();
    void ExportToPDF();

    void PrintAllPages();
    void PrintCurrentPage();
    /// `onPrinting` is told when the job, which can be cancelled, begins and when it is over.
    void PrintWithDialog(const std::function<void(bool printing)>& onPrinting);
    void PrintDoubleSided();

    void PageSetup();
    void EditPage();
    // In millimetres. A new margin holds for every page.
    int GetLeftMargin() const { return GetMargin(&TRect::Left); }
    int GetTopMargin() const { return GetMargin(&TRect::Top); }
    int GetRightMargin() const { return GetMargin(&TRect::Right); }
    int GetBottomMargin() const { return GetMargin(&TRect::Bottom); }
    void SetLeftMargin(int millimetres) { SetMargin(&TRect::Left, millimetres); }
    void SetTopMargin(int millimetres) { SetMargin(&TRect::Top, millimetres); }
    void SetRightMargin(int millimetres) { SetMargin(&TRect::Right, millimetres); }
    void SetBottomMargin(int millimetres) { SetMargin(&TRect::Bottom, millimetres); }

    /// Shown while the pages are rewritten.
    QPointer<QProgressBar> ProgressBar;

    TNotifyEvent AfterZoomChanged;
    TNotifyEvent AfterPageChanged;
    /// At every look at a report that has pages, until OnPrepareEnd.
    TNotifyEvent OnShowReport;
    /// Once no preparation is running or pending, also when there was none.
    TNotifyEvent OnPrepareEnd;

private:
    using TPageChange = bool (*)(const TQvReport& shown, TQvReport& page);

    void PagesCleared() override;
    void WriteBack() override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void Bind(TQvReport* report);
    void Poll();
    void ApplyZoomOption();
    void FitIfPending();
    void TurnTo(int number);
    void LoadPage(int number);
    void HidePage();
    void PageResized();
    void PageChanged();

    /// Brings the prepared pages up to date and keeps the report Busy for as long as the result lives.
    TScopedValue<bool> ClaimPages();
    TScopedValue<bool> ClaimPagesForPrinting();
    bool Open(const std::function<bool()>& read, const QString& failure);
    void RewritePages(TPageChange change);
    int GetMargin(int TRect::*side) const;
    void SetMargin(int TRect::*side, int millimetres);

    const std::unique_ptr<TQvReport> FDefaultReport;
    TWeakRef<TQvReport> FReport;
    TPageDesk* FDesk;
    QTimer FPollTimer;
    TStringList FZooms;
    int FCurrentPage = kNoPage;
    bool FPageDirty = false;
    bool FLoadingPage = false;
    bool FFitPending = false;  // fitting needs a page and the preview's real size
};

}  // namespace qv
