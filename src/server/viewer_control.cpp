/*
 * Shows a report's print preview in a control and lets the host drive it. Most host calls become
 * either a preview tool, run by the pane as if chosen there, or a direct call to the preview
 * inside the pane. Finished pages are opened from a file, a URL or a host stream and may be
 * gzipped, while report templates are loaded into the engine's report. Commands that start in the
 * pane or from the designer timer have no host call to answer, so they run through RunUserCommand,
 * which reports errors itself and keeps the control alive meanwhile.
 */
#include "server/viewer_control.h"

#include <chrono>

#include <QAction>
#include <QTimer>
#include <QToolBar>

#include "engine/automation/host_streams.h"
#include "engine/automation/last_error.h"
#include "engine/preview/compressed_document.h"
#include "engine/preview/preview.h"
#include "engine/preview/preview_pane.h"
#include "platform/files.h"
#include "platform/http.h"
#include "server/control_object.h"

namespace qv {
namespace {

constexpr TColor kDeskColor = 0xDCD8C5;
/// Long enough for the call that asks for the designer to return to the host.
constexpr std::chrono::milliseconds kDesignerDelay{100};

// The order here is the order handed to the pane. The array is static because the returned span
// does not own its elements and would otherwise point to storage that is gone.
std::span<const TPreviewTool> ViewerTools() {
    using enum TPreviewTool;
    static constexpr TPreviewTool kTools[] = {
        Open,      Save,      PageSetup, EditPage, ExportExcel, Print,     PrintPage, PrintDoubleSided,
        Cancel,    Separator, FitPage,   ZoomIn,   ZoomOut,     ZoomBox,   Separator, FirstPage,
        PriorPage, PageBox,   NextPage,  LastPage, Separator,   ExportPdf,
    };
    return kTools;
}

class TQvWebClientView final : public TControlObject<IQvWebClientView, IQvWebClientViewEvents> {
public:
    TQvWebClientView();

    HRESULT Get_DoubleBuffered(VARIANT_BOOL* value) override { return ReadForm(value, &TControlForm::DoubleBuffered); }
    HRESULT Set_DoubleBuffered(VARIANT_BOOL value) override {
        return SetFormField(&TControlForm::DoubleBuffered, value);
    }

    HRESULT Get_RepFileName(BSTR* value) override {
        return Give(value, [this] { return FRepFileName; });
    }
    HRESULT Set_RepFileName(BSTR value) override {
        return Do([&] { FRepFileName = WideOf(value); });
    }
    HRESULT Get_URL(BSTR* value) override {
        return Give(value, [this] { return FUrl; });
    }
    HRESULT Set_URL(BSTR value) override {
        return Do([&] { FUrl = WideOf(value); });
    }
    HRESULT Get_ToolBarVisible(VARIANT_BOOL* value) override {
        // Asks isHidden and not isVisible, because isVisible is also false while a parent window
        // is not shown. A host that reads the property before showing the control would then see
        // false for a toolbar that is switched on.
        return Give(value, [this] { return !Pane().ToolBar().isHidden(); });
    }
    HRESULT Set_ToolBarVisible(VARIANT_BOOL value) override {
        return Do([&] { Pane().ToolBar().setVisible(value != VARIANT_FALSE); });
    }

    HRESULT OpenRepFromFile(BSTR fileName, VARIANT_BOOL ifCompressed) override;
    HRESULT OpenRepFromURL(BSTR url, VARIANT_BOOL ifCompressed) override;
    HRESULT OpenRepFromStream(IQvNetStream* stream, VARIANT_BOOL ifCompressed, std::int32_t* result) override;
    HRESULT LoadQptFromURL(BSTR url, std::int32_t* result) override;
    HRESULT LoadQptFromFile(BSTR fileName, std::int32_t* result) override;
    HRESULT ShowDesigner() override {
        // Returns at once, so S_OK says that the timer was started and not that the designer
        // opened. A second call within the delay restarts the countdown, and the designer opens
        // once.
        return Do([this] { FDesignerTimer.start(kDesignerDelay); });
    }

    HRESULT ShowOpenDlg() override { return Execute(TPreviewTool::Open); }
    HRESULT ShowSaveDlg() override { return Execute(TPreviewTool::Save); }
    HRESULT ShowPageSetDlg() override { return Execute(TPreviewTool::PageSetup); }
    HRESULT EditCurPage() override { return Execute(TPreviewTool::EditPage); }
    HRESULT ShowExportToExcelDlg() override { return Execute(TPreviewTool::ExportExcel); }
    HRESULT ShowPrintDlg() override { return Execute(TPreviewTool::Print); }
    HRESULT PrintCurPage() override { return Execute(TPreviewTool::PrintPage); }
    HRESULT StopPrepare() override { return Execute(TPreviewTool::Cancel); }
    HRESULT SetToPageSize() override { return Execute(TPreviewTool::FitPage); }
    HRESULT ZoomIn() override { return Execute(TPreviewTool::ZoomIn); }
    HRESULT ZoomOut() override { return Execute(TPreviewTool::ZoomOut); }
    HRESULT GotoNextPage() override { return Execute(TPreviewTool::NextPage); }
    HRESULT GotoPriorPage() override { return Execute(TPreviewTool::PriorPage); }
    HRESULT GotoFirstPage() override { return Execute(TPreviewTool::FirstPage); }
    HRESULT GotoLastPage() override { return Execute(TPreviewTool::LastPage); }

    HRESULT PrintReport() override { return CallPreview(&TQvPreview::PrintAllPages); }
    HRESULT GotoPage(std::int32_t pageIndex) override { return CallPreview(&TQvPreview::GotoPage, pageIndex); }
    HRESULT GetPagesCount(std::int32_t* result) override { return ReadPreview(result, &TQvPreview::PageCount); }
    HRESULT GetCurPageIndex(std::int32_t* result) override { return ReadPreview(result, &TQvPreview::CurrentPage); }
    HRESULT Get_LeftMargin(std::int32_t* value) override { return ReadPreview(value, &TQvPreview::GetLeftMargin); }
    HRESULT Set_LeftMargin(std::int32_t value) override { return CallPreview(&TQvPreview::SetLeftMargin, value); }
    HRESULT Get_TopMargin(std::int32_t* value) override { return ReadPreview(value, &TQvPreview::GetTopMargin); }
    HRESULT Set_TopMargin(std::int32_t value) override { return CallPreview(&TQvPreview::SetTopMargin, value); }
    HRESULT Get_RightMargin(std::int32_t* value) override { return ReadPreview(value, &TQvPreview::GetRightMargin); }
    HRESULT Set_RightMargin(std::int32_t value) override { return CallPreview(&TQvPreview::SetRightMargin, value); }
    HRESULT Get_BottomMargin(std::int32_t* value) override { return ReadPreview(value, &TQvPreview::GetBottomMargin); }
    HRESULT Set_BottomMargin(std::int32_t value) override { return CallPreview(&TQvPreview::SetBottomMargin, value); }
    HRESULT Get_ScaleRate(std::int32_t* value) override { return ReadPreview(value, &TQvPreview::GetZoom); }
    HRESULT Set_ScaleRate(std::int32_t value) override { return CallPreview(&TQvPreview::SetZoom, value); }

private:
    /// Raises when the host has deleted the window.
    TPreviewPane& Pane() const;

    HRESULT Execute(TPreviewTool tool) {
        return Do([&] { Pane().Execute(tool); });
    }

    // The pane is fetched inside Do, so a deleted window turns into a failure code for the host
    // and no exception crosses the interface.
    template <class Member, class... Arguments>
    HRESULT CallPreview(Member member, Arguments... arguments) {
        return Do([&] { std::invoke(member, Pane().Preview(), arguments...); });
    }

    HRESULT ReadPreview(std::int32_t* out, int (TQvPreview::*read)() const) {
        return Give(out, [&] { return std::invoke(read, Pane().Preview()); });
    }

    // Reports failure through the result and not through the returned status: an action that
    // raises yields a code chosen with the help of onFailure. Callers pass kErrorGeneral for
    // opening pages and kErrorStorage for loading templates.
    HRESULT Attempt(std::int32_t* result, TQvErrorCode onFailure, const std::function<void()>& action) {
        return Give(result, [&] { return ErrorCodeOf(onFailure, action); });
    }

    void RunUserCommand(const TNotifyEvent& command);
    void ShowCaption() const;
    QByteArray Download(const QString& url) const;
    void OpenPages(TStream& stream, VARIANT_BOOL compressed) const;

    // The client widget is the parent and owns the pane, so this class never deletes it. The
    // pointer dangles once the host has deleted the window; host calls must therefore go through
    // Pane().
    TPreviewPane* const FPane = new TPreviewPane(ViewerTools(), &Form().Client());
    // A member and not a child of the window, so a designer call still pending is dropped when the
    // control is destroyed.
    QTimer FDesignerTimer;
    QString FRepFileName;
    QString FUrl;
};

TQvWebClientView::TQvWebClientView() : TControlObject(CLSID_QvWebClientView) {
    Form().Client().layout()->addWidget(FPane);
    // Open remains in the tool list, where ShowOpenDlg names it, but its action is hidden from the
    // user.
    FPane->Action(TPreviewTool::Open).setVisible(false);
    FPane->OnCommand = [this](const TNotifyEvent& command) { RunUserCommand(command); };
    FPane->AfterPageChanged = [this] { ShowCaption(); };
    FPane->Preview().SetColor(kDeskColor);
    FPane->Preview().ShowReport(Report());
    // Sets the first caption explicitly, so it does not depend on a page change having been
    // signalled.
    ShowCaption();

    FDesignerTimer.setSingleShot(true);
    // The outer wrapper keeps the control alive while the designer is open and reports its errors,
    // since ShowDesigner has long returned by then.
    FDesignerTimer.callOnTimeout([this] { RunUserCommand([this] { Engine().ReportToReplace().DesignReport(); }); });
}

TPreviewPane& TQvWebClientView::Pane() const {
    Form();  // the pane is its child
    return *FPane;
}

/// The host may release the control while the command lets events run. It then goes once Qt has left its widgets.
void TQvWebClientView::RunUserCommand(const TNotifyEvent& command) {
    // Without this reference, a release by the host during the command could destroy the object
    // while its own method is still running.
    const TRef<IQvWebClientView> self(this);
    RunReportingErrors(command);
    // A queued call must not own the control: Qt discards such calls at exit under a lock that deleting widgets takes.
    constexpr std::uint32_t kOnlyOurReferences = 2;
    // The count includes self and the reference just added. If the host still holds one, it is 3,
    // and the extra reference is given back at once. If it is 2, nobody else is left: the extra
    // one then outlives this method, and the queued Release destroys the control from the event
    // loop, after the calling widgets have returned.
    if (AddRef() == kOnlyOurReferences) {
        QTimer::singleShot(0, [this] { Release(); });
    } else {
        Release();
    }
}

void TQvWebClientView::ShowCaption() const {
    const TText& title = Report().PreviewOptions.PreviewFormTitle;
    // Compares with a freshly made options object to see whether the report has a title of its
    // own. A title left at its default is replaced by the control's standard caption.
    Form().setWindowTitle(title == TQvPreviewOptions().PreviewFormTitle ? "QVReport打印预览" : title.Wide());
}

QByteArray TQvWebClientView::Download(const QString& url) const {
    // Marks the report busy while the request runs. The scoped value puts the old state back on
    // leaving, also when HttpGet raises.
    const TScopedValue busy(Engine().ReportToReplace().Busy, true);
    return HttpGet(url);
}

void TQvWebClientView::OpenPages(TStream& stream, VARIANT_BOOL compressed) const {
    TMemoryStream unpacked;
    if (compressed) {
        GunzipStream(stream, unpacked);
        // Unpacking leaves the position behind the last byte written, so without this step the
        // preview would start reading at the end.
        unpacked.Seek(0);
    }
    // The preview signals unreadable data by returning false. Raising here lets the callers'
    // wrappers treat that like any other failure.
    if (!Pane().Preview().LoadFromStream(compressed ? unpacked : stream)) {
        throw EStreamError("打开流失败!");
    }
}

HRESULT TQvWebClientView::OpenRepFromFile(BSTR fileName, VARIANT_BOOL ifCompressed) {
    return Do([&] {
        TMemoryStream stream(ReadFile(WideOf(fileName)));
        OpenPages(stream, ifCompressed);
    });
}

HRESULT TQvWebClientView::OpenRepFromURL(BSTR url, VARIANT_BOOL ifCompressed) {
    return Do([&] {
        // Stored before the download, so the URL property names the requested address even when
        // the request fails. LoadQptFromURL leaves the property alone.
        FUrl = WideOf(url);
        TMemoryStream stream(Download(WideOf(url)));
        OpenPages(stream, ifCompressed);
    });
}

HRESULT TQvWebClientView::OpenRepFromStream(IQvNetStream* stream, VARIANT_BOOL ifCompressed, std::int32_t* result) {
    // Unlike the file and URL variants, this one answers with an error code in the result, so the
    // host has to look there as well as at the status.
    return Attempt(result, kErrorGeneral, [&] {
        TQvProxyStream proxy(stream);
        OpenPages(proxy, ifCompressed);
    });
}

HRESULT TQvWebClientView::LoadQptFromURL(BSTR url, std::int32_t* result) {
    return Attempt(result, kErrorStorage, [&] {
        // The whole response is in memory before the report is touched, so a failed download
        // raises before LoadFromStream. Download has already gone through ReportToReplace, which
        // is why plain Report() follows.
        TMemoryStream stream(Download(WideOf(url)));
        Report().LoadFromStream(stream);
    });
}

HRESULT TQvWebClientView::LoadQptFromFile(BSTR fileName, std::int32_t* result) {
    return Attempt(result, kErrorStorage, [&] { Engine().ReportToReplace().LoadFromFile(WideOf(fileName)); });
}

}  // namespace

TRef<IDispatch> CreateViewerControl() {
    return MakeObject<TQvWebClientView>();
}

}  // namespace qv
